#pragma once
#include <QWidget>
#include <functional>

#include "core/startup/launcherservice.h"

class QLabel;

namespace launcher {

// Stands in for the edition start page FormSelectBook until it is built: a plain window
// that names the edition and where its course data is read from, with an exit button.
class PlaceholderStartPage : public QWidget, public core::LauncherService {
    Q_OBJECT
public:
    // `exitProgram` ends the program (the start page's exit button).
    explicit PlaceholderStartPage(std::function<void()> exitProgram, QWidget* parent = nullptr);

    void showFormSelectBook() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> exitProgram_;
    QLabel* details_;
};

}  // namespace launcher

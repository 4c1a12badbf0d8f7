#pragma once
#include <QDialog>

namespace desktop {
class WebBrowser;
}

namespace movies {

// A page of this machine that the program hands to the desktop's browser (the settings
// dialog's help) shown in the program instead, where the desktop has no browser for it: the
// browser control fills the window, which takes the page's title; Esc or the close box closes
// it.
// It keeps no logic of its own; desktop::WebBrowser shows the page.
class FormLocalPage : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize DefaultSize{640, 480};

    explicit FormLocalPage(const QString& pagePath, QWidget* parent = nullptr);

    desktop::WebBrowser& webBrowser() const { return *webBrowser_; }

private:
    desktop::WebBrowser* webBrowser_;
};

}  // namespace movies

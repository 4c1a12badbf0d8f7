/*
 * Shows a plain window with a heading, a details label and an exit button. The label stays empty
 * until showFormSelectBook fills it from the shared application state and brings the window to the
 * front. The button and the closing of the window both run the same callback, which must not be
 * empty, since calling an empty std::function throws.
 */
#include "launcher/startpage/placeholderstartpage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state/appstate.h"

namespace launcher {

PlaceholderStartPage::PlaceholderStartPage(std::function<void()> exitProgram, QWidget* parent)
    : QWidget(parent), exitProgram_(std::move(exitProgram)), details_(new QLabel(this)) {
    setObjectName(QStringLiteral("FormSelectBook"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Start page"), this);
    QFont font = heading->font();
    font.setPointSize(font.pointSize() * 2);
    heading->setFont(font);
    layout->addWidget(heading);
    details_->setObjectName(QStringLiteral("details"));
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(details_);
    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("ButtonExit"));
    layout->addWidget(exit);
    connect(exit, &QPushButton::clicked, this, [this] { exitProgram_(); });
    resize(480, 220);
}

void PlaceholderStartPage::showFormSelectBook() {
    const core::AppState& s = core::appState();
    setWindowTitle(QStringLiteral("Edition %1").arg(s.edition.editionId));
    // The first arg call fills %1 and the second fills %2 to %4 in one pass, so a data path that
    // itself holds "%4" is not filled in again.
    details_->setText(tr("Edition %1, first book %2\nCourse data: %3\nLearner: %4")
                          .arg(s.edition.editionId)
                          .arg(s.edition.bookCode, s.paths.dataRoot, s.currentUser));
    show();
    raise();
    activateWindow();
}

void PlaceholderStartPage::closeEvent(QCloseEvent* event) {
    event->accept();
    exitProgram_();
}

}  // namespace launcher

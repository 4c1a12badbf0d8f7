/*
 * Shows one local page in a dialog that the browser control fills without margins, titled from the
 * page.
 */
#include "movies/viewers/formlocalpage.h"

#include <QFileInfo>
#include <QVBoxLayout>

#include "desktop/browser/webbrowser.h"

namespace movies {

FormLocalPage::FormLocalPage(const QString& pagePath, QWidget* parent)
    : QDialog(parent), webBrowser_(new desktop::WebBrowser(this)) {
    setObjectName(QStringLiteral("FormLocalPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webBrowser_);
    webBrowser_->navigate(pagePath);
    // A page without a title gives the window its file name instead: "guide.htm" gives "guide".
    const QString title = webBrowser_->title();
    setWindowTitle(title.isEmpty() ? QFileInfo(pagePath).completeBaseName() : title);
    resize(DefaultSize);
}

}  // namespace movies

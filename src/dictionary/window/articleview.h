#pragma once
#include "desktop/browser/webbrowser.h"

namespace dictionary {

// The dictionary window's article view (`WebBrowser1`): the start page and the article pages
// are handed over as HTML built in memory. Their pictures are addressed relative to the page
// under "Gif\" and "jpg\"; they are read from those folders of the program folder (names
// matched without regard to case), where the window once copied them into the temp folder.
class ArticleView : public desktop::WebBrowser {
    Q_OBJECT
public:
    // `pictureRoot`: the program folder as a path text ending in "\".
    explicit ArticleView(QString pictureRoot, QWidget* parent = nullptr);

    void showPage(const QString& html);
    // The page shown last ("" after a blank).
    const QString& page() const { return page_; }
    void showBlank();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString pictureRoot_;
    QString page_;
};

}  // namespace dictionary

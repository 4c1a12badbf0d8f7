/*
 * Shows HTML built in memory and serves its pictures from two folders under the picture root.
 * showPage keeps the text and sets it; the document then asks loadResource for its pictures, which
 * maps each name to a path and returns the image.
 */
#include "dictionary/window/articleview.h"

#include <QImage>
#include <QTextDocument>

#include "dictionary/logging.h"
#include "platform/files/winpath.h"

namespace dictionary {
namespace {

// The picture's path text under the program folder; "" for a name that would lead out of
// the "Gif" and "jpg" folders (an absolute path, a "..").
QString picturePathText(const QString& root, const QUrl& name) {
    if (!name.scheme().isEmpty() && !name.isLocalFile())
        return {};
    QString relative = name.isLocalFile() ? name.toLocalFile() : name.path(QUrl::FullyDecoded);
    relative.replace(u'/', u'\\');
    const QStringList parts = relative.split(u'\\', Qt::SkipEmptyParts);
    // Exactly a folder and a file name pass: "Gif/a.gif" becomes "Gif\a.gif". The split drops
    // empty parts, so a leading "\" has to be tested separately.
    if (parts.size() != 2 || relative.startsWith(u'\\') || parts.contains(QStringLiteral("..")))
        return {};
    const QString folder = parts.front().toLower();
    if (folder != u"gif" && folder != u"jpg")
        return {};
    return root + parts.join(u'\\');
}

}  // namespace

ArticleView::ArticleView(QString pictureRoot, QWidget* parent)
    : WebBrowser(parent), pictureRoot_(std::move(pictureRoot)) {
    setObjectName(QStringLiteral("WebBrowser1"));
}

void ArticleView::showPage(const QString& html) {
    page_ = html;
    navigateBlank();
    setHtml(html);
}

void ArticleView::showBlank() {
    page_.clear();
    navigateBlank();
}

QVariant ArticleView::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource)
        return WebBrowser::loadResource(type, name);
    const QString pathText = picturePathText(pictureRoot_, name);
    const QImage picture = pathText.isEmpty() ? QImage() : QImage(platform::resolvePath(pathText));
    // A missing picture is only logged; the null image is still returned as the answer.
    if (picture.isNull())
        qCInfo(lcDictionary) << "no picture" << name.toString() << "for the article view";
    return picture;
}

}  // namespace dictionary

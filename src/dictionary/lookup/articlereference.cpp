/*
 * Makes article references from fixed-width records or from links, and orders them by their full
 * text. Both makers put the page name and the anchor at the same offsets, so the accessors serve
 * either kind, and a flag tells how the anchor is read.
 */
#include "dictionary/lookup/articlereference.h"

#include <algorithm>

#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "dictionary/logging.h"
#include "platform/files/winpath.h"

namespace dictionary {

ArticleReference ArticleReference::fromRecord(QByteArrayView record) {
    ArticleReference reference;
    reference.text_ = coursedata::bytesToText(record);
    return reference;
}

ArticleReference ArticleReference::fromLink(const QString& pageName, const QString& anchor) {
    ArticleReference reference;
    // The page name is padded or cut to exactly 4 characters, so the anchor starts at offset 8
    // whatever its length.
    reference.text_ = QStringLiteral("    ") + pageName.leftJustified(4, u' ', true) + anchor;
    reference.anchorIsWhole_ = true;
    return reference;
}

QString ArticleReference::anchor() const {
    const QString field = text_.mid(8);
    // An empty field loses nothing, since chopped must not be asked for more characters than there
    // are.
    return anchorIsWhole_ ? field : field.chopped(std::min<qsizetype>(1, field.size()));
}

void sortReferences(ArticleReferences& references) {
    // unique drops only neighbours, so equal references must be sorted together first.
    std::sort(references.begin(), references.end());
    references.erase(std::unique(references.begin(), references.end()), references.end());
}

ArticleReferenceFile::ArticleReferenceFile(const QString& pathText) : file_(platform::resolvePath(pathText)) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qCWarning(lcDictionary) << "reference file not readable:" << pathText << file_.errorString();
}

std::optional<ArticleReference> ArticleReferenceFile::read(qint64 n) {
    if (!file_.isOpen())
        return std::nullopt;
    const qint64 start = (n - 1) * ArticleReference::RecordSize;
    // Record 3 starts at byte 34 and needs a file of at least 51 bytes; with 50 it gives nothing.
    if (n < 1 || start + ArticleReference::RecordSize > file_.size() || !file_.seek(start)) {
        qCWarning(lcDictionary) << "reference file" << file_.fileName() << "holds no record" << n;
        return std::nullopt;
    }
    const QByteArray record = file_.read(ArticleReference::RecordSize);
    if (record.size() != ArticleReference::RecordSize)
        return std::nullopt;
    return ArticleReference::fromRecord(record);
}

}  // namespace dictionary

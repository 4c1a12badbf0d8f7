#pragma once
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

namespace dictionary {

// The reference of one article (ArticleReference): characters 1-4 a sort prefix, 5-8 the name
// of the article page in the article archive, 9-17 the anchor field. A reference made from an
// article link has four spaces as its prefix and the link's whole anchor.
class ArticleReference {
public:
    static constexpr int RecordSize = 17;

    // A record of "ahd4ref.ind": its anchor is the anchor field less its last character,
    // matched as the beginning of the anchor's name.
    static ArticleReference fromRecord(QByteArrayView record);
    // An article link to `pageName` ("0123") and `anchor`: the anchor names the article whole.
    static ArticleReference fromLink(const QString& pageName, const QString& anchor);

    const QString& text() const { return text_; }  // the characters the references sort by
    QString pageName() const { return text_.mid(4, 4); }
    QString anchor() const;
    bool anchorIsWhole() const { return anchorIsWhole_; }

    bool operator==(const ArticleReference& other) const { return text_ == other.text_; }
    bool operator<(const ArticleReference& other) const { return text_ < other.text_; }

private:
    QString text_;
    bool anchorIsWhole_ = false;
};

// The references of a look-up (List1): kept sorted by all their characters, each once.
using ArticleReferences = std::vector<ArticleReference>;
void sortReferences(ArticleReferences& references);

// A reference file ("ahd4ref.ind"): records of 17 bytes, no header; record n belongs to entry n
// of the search index. Read record by record.
class ArticleReferenceFile {
public:
    explicit ArticleReferenceFile(const QString& pathText);

    // Record n (1-based); nothing, logged, when the file holds no whole record n.
    std::optional<ArticleReference> read(qint64 n);

private:
    QFile file_;
};

}  // namespace dictionary

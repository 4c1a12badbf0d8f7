#pragma once
#include <QStringList>
#include <map>

#include "coursedata/archives/archivewriter.h"
#include "coursedata/coursedatafixture.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "dictionary/lookup/dictionaryfiles.h"
#include "platform/text/codepages.h"

// A course data with the dictionary's word files and archives, written by the project's own
// writers into the folders the program reads them from.
class DictionaryFixture : public CoursedataFixture {
protected:
    void SetUp() override {
        CoursedataFixture::SetUp();
        files = dictionary::DictionaryFiles::fromCourseData(*paths);
    }

    void writeWords(const char* name, const QStringList& entries) {
        workspace.writeFile(QStringLiteral("disc/123.tzh/DATA/Index/v/") + QLatin1String(name),
                            coursedata::buildWordIndexFile(entries));
    }

    // "ahd4ref.ind": the 17-character records, back to back.
    void writeReferences(const QStringList& records) {
        workspace.writeFile(QStringLiteral("disc/123.tzh/DATA/Index/v/ahd4ref.ind"),
                            platform::encodeText(records.join(QString()), coursedata::DictionaryCodePage));
    }

    // A joined archive of the dictionary, packed complemented with a record after the last
    // page that closes it; names and contents in the dictionary code page.
    void writeDictionaryArchive(const QString& folder, const std::map<QString, QByteArray>& entries) {
        coursedata::JoinedArchiveWriter writer(coursedata::ShortIndexLayout, coursedata::SplitRule::Text,
                                               [](qint32 low, qint32 high) { return (low + high) / 2; });
        for (const auto& [name, bytes] : entries)
            writer.add({QString(), bytes, name, true, false});
        writer.add({QString(), QByteArray("end"), QStringLiteral("~END"), true, false});
        const QString base = workspace.makeFolder(folder);
        ASSERT_TRUE(
            writer.write(base + QStringLiteral("/index.idx"), base + QStringLiteral("/joined.dlx")).ok);
    }

    void writeArticlePages(const std::map<QString, QString>& pages) {
        std::map<QString, QByteArray> entries;
        for (const auto& [name, text] : pages)
            entries[name] = platform::encodeText(text, coursedata::DictionaryCodePage);
        writeDictionaryArchive(QStringLiteral("disc/123.tzh/htm/all"), entries);
    }

    dictionary::DictionaryFiles files;
};

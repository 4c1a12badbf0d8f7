/*
 * Turns the records of a French-Persian source into two parallel index files, one of words and one
 * of meanings. The command reads the records, builds both files in memory and only then starts to
 * write, so a read or size failure leaves the disk untouched. Words and meanings are tied by
 * position alone, so both files must come from the same records in the same order.
 */
#include "workbench/frenchwordfiles.h"

#include <QStringList>

#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"
#include "workbench/logging.h"

namespace workbench {

QString frenchDatabasePath(const QString& programFolder) {
    return programFolder + QStringLiteral("FrenchPersianDic\\FrenchPersian.mdb");
}

// Quotes go before the trim, so spaces that stood just inside them become outer spaces and are
// trimmed too.
QString frenchWordEntry(const QString& field) {
    QString text = field;
    text.remove(u'"');
    return platform::trimSpaces(text);
}

std::optional<FrenchWordFiles> buildFrenchWordFiles(const std::vector<FrenchDictionaryRecord>& records) {
    QStringList words;
    QStringList meanings;
    // A record with an empty field still adds an entry to both lists; skipping one side would
    // shift the later meanings to the wrong words.
    for (const FrenchDictionaryRecord& record : records) {
        words.append(frenchWordEntry(record.fre));
        meanings.append(frenchWordEntry(record.far));
    }
    // The word files end with the end offset of the last entry, so its text has a known end.
    FrenchWordFiles files{coursedata::buildWordIndexFile(words), coursedata::buildWordIndexFile(meanings)};
    // An empty result stands for a file that could not be built, and one such file refuses the
    // pair.
    if (files.words.isEmpty() || files.meanings.isEmpty())
        return std::nullopt;
    return files;
}

FrenchBuildReport cmdCreateIndexLikeAmericanHeritage(FrenchRecordSource& source,
                                                     const QString& programFolder) {
    FrenchBuildReport report;
    const auto records = source.readRecords();
    if (!records) {
        report.error = QStringLiteral("The French-Persian database could not be read.");
        return report;
    }
    const auto files = buildFrenchWordFiles(*records);
    if (!files) {
        report.error = QStringLiteral("The word files would be too large.");
        return report;
    }
    const QString folder = programFolder + QStringLiteral("123.tzh\\Data\\Index\\v\\");
    const std::pair<const char16_t*, const QByteArray*> outputs[] = {
        {u"Frenchdic.ind", &files->words}, {u"FrenchdicMean.ind", &files->meanings}};
    for (const auto& [name, bytes] : outputs) {
        const QString path = platform::resolvePath(folder + QString::fromUtf16(name));
        QString error;
        if (!platform::saveFileAtomically(path, *bytes, platform::FileAccess::Shared, &error)) {
            report.error = QStringLiteral("cannot write %1: %2").arg(path, error);
            qCWarning(lcWorkbench).noquote() << report.error;
            return report;
        }
    }
    // Set only after both saves, so a failed report keeps ok false and entries 0.
    report.ok = true;
    report.entries = static_cast<int>(records->size());
    return report;
}

}  // namespace workbench

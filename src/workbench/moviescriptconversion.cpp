/*
 * Copies the word pairs of an Access table into a freshly made SQLite file. The records are read
 * in full and the SQLite driver is checked before any file is touched. The writer then fills a
 * part file and hands back an error text, where an empty text means success, and only after that
 * does the part file take the target's name.
 */
#include "workbench/moviescriptconversion.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "coursedata/moviescript/moviescriptdicfile.h"
#include "workbench/logging.h"
#include "workbench/mdbtable.h"

namespace workbench {
namespace {

namespace dic = coursedata::moviescriptdic;

// Creates the table and writes the records into a new SQLite file; the error text, or "".
QString writeSqliteFile(const QString& path, const std::vector<MovieScriptRecord>& records) {
    // Qt registers connections by name for the whole program; the fresh UUID keeps this one from
    // replacing another that is still in use.
    const QString connection = QStringLiteral("moviescriptconversion-") + QUuid::createUuid().toString();
    QString error;
    {
        // The inner block ends the life of db and query before removeDatabase runs, since Qt
        // requires that no object still uses a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            // One transaction around the inserts spares SQLite a separate commit, with its write
            // to disk, for each record.
            db.transaction();
            bool ok = query.exec(dic::CreateTable);
            query.prepare(QStringLiteral("INSERT INTO MovieScriptDic (Word1, Word2) VALUES (?, ?)"));
            for (std::size_t i = 0; ok && i < records.size(); ++i) {
                // Values fill the placeholders by position, so word1 must be added before word2.
                query.addBindValue(records[i].word1);
                query.addBindValue(records[i].word2);
                ok = query.exec();
            }
            if (!ok)
                error = query.lastError().text();
            // A failed statement skips the commit and goes straight to the rollback. The query's
            // own error text is kept if there is one; the connection's text serves when the commit
            // itself fails.
            if (!ok || !db.commit()) {
                if (error.isEmpty())
                    error = db.lastError().text();
                db.rollback();
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

}  // namespace

std::optional<std::vector<MovieScriptRecord>> MdbMovieScriptRecords::readRecords() {
    const std::optional<std::vector<QStringList>> rows =
        readMdbTextColumns(path_, "MovieScriptDic", {"Word1", "Word2"});
    if (!rows)
        return std::nullopt;
    std::vector<MovieScriptRecord> records;
    records.reserve(rows->size());
    for (const QStringList& row : *rows)
        records.push_back({row[0], row[1]});
    return records;
}

QString movieScriptAccessPath(const QString& programFolder) {
    return programFolder + QStringLiteral("Res\\mdb\\") + dic::AccessFileName;
}

MovieScriptConversion convertMovieScriptDictionary(MovieScriptRecordSource& source,
                                                   const QString& sqlitePath) {
    MovieScriptConversion result;
    const std::optional<std::vector<MovieScriptRecord>> records = source.readRecords();
    if (!records) {
        result.error = QStringLiteral("The movie script dictionary's table cannot be read.");
        return result;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        result.error = QStringLiteral("The SQLite driver of Qt SQL is not installed.");
        return result;
    }
    const QString part = sqlitePath + QStringLiteral(".part");
    // A part file left by an interrupted run would otherwise be opened again and bring its old
    // contents into the new file.
    QFile::remove(part);
    const QString error = writeSqliteFile(part, *records);
    if (!error.isEmpty()) {
        QFile::remove(part);
        qCWarning(lcWorkbench) << "cannot write the movie script dictionary" << sqlitePath << ":" << error;
        result.error = QStringLiteral("The movie script dictionary cannot be written: ") + error;
        return result;
    }
    // QFile::rename refuses a target that exists, so the old file is removed first; when that
    // removal fails, no rename is tried.
    if ((QFile::exists(sqlitePath) && !QFile::remove(sqlitePath)) || !QFile::rename(part, sqlitePath)) {
        QFile::remove(part);
        result.error = QStringLiteral("The movie script dictionary cannot be put in place: ") + sqlitePath;
        return result;
    }
    result.ok = true;
    result.records = static_cast<int>(records->size());
    return result;
}

}  // namespace workbench

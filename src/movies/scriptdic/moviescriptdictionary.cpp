/*
 * Looks words up in a SQLite file through a Qt SQL connection that each dictionary object
 * registers under a name of its own. The constructor checks the file, the driver, the opening and
 * the table in that order and returns at the first failure, so the state records how far it got.
 * Look-ups test that state before they touch the connection. The object keeps just the
 * connection's name; handles are fetched by it when needed, and the destructor unregisters it.
 */
#include "movies/scriptdic/moviescriptdictionary.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "core/paths/pathmanager.h"
#include "coursedata/moviescript/moviescriptdicfile.h"
#include "movies/logging.h"
#include "platform/files/winpath.h"

namespace movies {
namespace {

namespace dic = coursedata::moviescriptdic;

// Qt registers connections by name for the whole process, and adding a second one under a name in
// use replaces the first. The counter keeps the names apart: "moviescriptdic-0", then
// "moviescriptdic-1".
QString newConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("moviescriptdic-%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

QString movieScriptDictionaryPath(const core::PathManager& paths) {
    return dic::sqlitePathBeside(paths.filePath(dic::AccessFileName));
}

MovieScriptDictionary::MovieScriptDictionary(const QString& pathText) : connection_(newConnectionName()) {
    const QString native = platform::resolvePath(pathText);
    // This test has to come before the opening, because SQLite creates a database file that does
    // not exist.
    if (native.isEmpty() || !QFileInfo(native).isFile()) {
        qCWarning(lcMovies) << "No movie script dictionary at" << pathText;
        state_ = State::Missing;
        return;
    }
    // This return and the one after a failed opening leave the state at its initial Failed.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        qCWarning(lcMovies) << "The SQLite driver of Qt SQL is not installed";
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(native);
    if (!db.open()) {
        qCWarning(lcMovies) << "Cannot open the movie script dictionary" << native << ":"
                            << db.lastError().text();
        return;
    }
    if (!db.tables().contains(dic::Table, Qt::CaseInsensitive)) {
        qCWarning(lcMovies) << "The movie script dictionary" << native << "has no table" << dic::Table;
        state_ = State::NoTable;
        return;
    }
    state_ = State::Open;
}

MovieScriptDictionary::~MovieScriptDictionary() {
    // A missing file or driver ends the constructor before a connection is registered, so there
    // may be nothing to remove.
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        // The handle lives in an inner block so that it is gone before removeDatabase, which warns
        // of a connection still in use while a copy exists.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase MovieScriptDictionary::database() const {
    return QSqlDatabase::database(connection_, false);
}

QString MovieScriptDictionary::findaword(const QString& word) const {
    if (!isOpen())
        return QString();
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT Word2 FROM MovieScriptDic WHERE Word1 = ? ORDER BY rowid LIMIT 1"));
    query.addBindValue(word);
    if (!query.exec()) {
        qCWarning(lcMovies) << "The movie script dictionary's look-up failed:" << query.lastError().text();
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

}  // namespace movies

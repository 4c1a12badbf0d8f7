#pragma once
#include <QSqlDatabase>
#include <QString>

namespace core {
class PathManager;
}

namespace movies {

// The SQLite file of the movie script dictionary: beside "MovieScriptDic.mdb" in the program's
// "Res\mdb\" folder (a path text).
QString movieScriptDictionaryPath(const core::PathManager& paths);

// The movie script dictionary's file, open on a database connection of its own. A missing
// file is never created here (the workbench makes it); a missing file, a file without the
// table or a driver that is not installed leaves it closed, and every look-up then answers "".
class MovieScriptDictionary {
public:
    enum class State { Open, Missing, NoTable, Failed };

    explicit MovieScriptDictionary(const QString& pathText);
    ~MovieScriptDictionary();
    MovieScriptDictionary(const MovieScriptDictionary&) = delete;
    MovieScriptDictionary& operator=(const MovieScriptDictionary&) = delete;

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    // The connection, for the editor's model.
    QSqlDatabase database() const;

    // `findaword`: the `Word2` of the first record, in stored order, whose `Word1` is the word
    // exactly (letter case significant); "" when there is none. The word is a bound value of
    // the query, never part of its text, and the look-up reads only: it neither moves nor
    // writes what an editor on the same file shows.
    QString findaword(const QString& word) const;

private:
    QString connection_;
    State state_ = State::Failed;
};

}  // namespace movies

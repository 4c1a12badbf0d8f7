#pragma once
#include <QString>

// The movie script dictionary's file. The authors' table "MovieScriptDic" (`Word1`, the word as
// a subtitle writes it; `Word2`, the word that replaces it) came in an Access file,
// "Res\mdb\MovieScriptDic.mdb". The workbench converts it once, when a course is packed, into
// an SQLite file beside it, which is the only file the program reads and writes: one table of
// the same name and columns, its records in the Access table's order (the row ids keep it).
namespace coursedata::moviescriptdic {

inline const QString AccessFileName = QStringLiteral("MovieScriptDic.mdb");
inline const QString Table = QStringLiteral("MovieScriptDic");
inline const QString Word1 = QStringLiteral("Word1");
inline const QString Word2 = QStringLiteral("Word2");
inline const QString CreateTable = QStringLiteral("CREATE TABLE MovieScriptDic (Word1 TEXT, Word2 TEXT)");

// The SQLite file beside the Access file whose path text is given: the same name with the
// extension ".sqlite".
inline QString sqlitePathBeside(const QString& accessPathText) {
    const qsizetype dot = accessPathText.lastIndexOf(u'.');
    const qsizetype separator = accessPathText.lastIndexOf(u'\\');
    const QString stem = dot > separator ? accessPathText.left(dot) : accessPathText;
    return stem + QStringLiteral(".sqlite");
}

}  // namespace coursedata::moviescriptdic

#pragma once
#include <QString>

#include "core/state/appstate.h"
#include "support/tempworkspace.h"

// Puts the parts of a test book into the program-wide state the way the start routine and the
// start page's book buttons leave them. Each helper sets one family of values; a test sets the
// values that matter to it (the book code, the unit, an edition) where it reads them.
namespace testsupport {

// The edition running and its pack (0 for an edition without packs).
inline void setEdition(qint32 editionId, qint16 packNumber = 0) {
    core::appState().edition.editionId = editionId;
    core::appState().edition.packNumber = packNumber;
}

// The learner's progress book of the edition: its file in the learner's folder and its root tag.
inline void setProgressBook(const QString& fileName, const QString& rootTag) {
    core::appState().edition.xmlFileName = fileName;
    core::appState().edition.xmlRootTag = rootTag;
}

// Page codes such as "D0U01L01": a book code of `bookCodeLength` characters, a unit prefix of
// one letter and two unit digits, one lesson-part letter and two page digits.
inline void setPageCodeLayout(core::BookLayout& book, qint16 bookCodeLength = 2) {
    book.bookCodeLength = bookCodeLength;
    book.unitPrefixLength = 1;
    book.unitDigits = 2;
    book.lessonLetterLength = 1;
    book.pageDigits = 2;
}

// The names of a book's archive pair, as every edition has them.
inline void setBookArchiveNames() {
    core::appState().paths.archiveIndexName = QStringLiteral("Index.idx");
    core::appState().paths.archiveDataName = QStringLiteral("joined.dlx");
}

// A book's folders inside `workspace`: the course data root "disc/", the program folder
// "program/" and the temp folder "temp/" (made here), with the archive pair's names.
inline void setBookFolders(const TempWorkspace& workspace) {
    core::ProgramPaths& paths = core::appState().paths;
    paths.dataRoot = workspace.folderText() + QStringLiteral("disc/");
    paths.programFolder = workspace.folderText() + QStringLiteral("program/");
    paths.tempFolder = workspace.folderText() + QStringLiteral("temp/");
    workspace.makeFolder(QStringLiteral("temp"));
    setBookArchiveNames();
}

// One lesson part of a book layout (a tab of the page window); `htmlPages` 1 for HTML pages.
inline core::LessonPart lessonPart(const char* name, const char* letter, const char* caption,
                                   quint8 htmlPages = 0) {
    core::LessonPart part;
    part.name = QString::fromLatin1(name);
    part.letter = QString::fromLatin1(letter);
    part.caption = QString::fromLatin1(caption);
    part.htmlPages = htmlPages;
    return part;
}

}  // namespace testsupport

#pragma once
#include <QString>
#include <functional>

namespace core {

// What the path manager needs of the program to place a file: the folders, the edition, the
// book and unit open and the current learner. The program's comes from the program-wide state
// (pathContextFromAppState); a test or a tool may give a path manager one of its own.
struct PathContext {
    // Folders, each ending with a separator.
    QString programFolder;  // the program's own "Res" and "123.tzh" folders lie here
    QString dataRoot;       // the course data: disc, hard-disk copy, or the program folder
    QString appDataFolder;  // the per-user application-data folder of the program
    // The edition: its id (the "Limited" setting and the per-user base), the pack suffix of
    // its per-user base and the name of its resource library, whose folder may hold its own
    // content archive.
    qint32 editionId = 0;
    QString packSuffix;
    QString resourceDllName;
    // The book open, and the current unit: a picture whose name begins with the book code and
    // the unit code is a page of the book.
    QString bookCode;
    QString unitCode;
    int unitNameLength = 0;  // book code, unit prefix and unit digits
    // The learner whose files are looked for.
    QString currentUser;
};

// Hands a path manager its context at each look-up.
using PathContextSource = std::function<PathContext()>;

// The program's context, read from the program-wide state as it is now.
PathContext pathContextFromAppState();

}  // namespace core

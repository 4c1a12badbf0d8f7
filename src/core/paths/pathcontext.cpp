/*
 * Copies what path building needs out of the program-wide state, by value, so a context in hand
 * does not follow later changes of the book, unit or learner.
 */
#include "core/paths/pathcontext.h"

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

namespace core {

PathContext pathContextFromAppState() {
    const AppState& s = appState();
    PathContext context;
    context.programFolder = s.paths.programFolder;
    context.dataRoot = s.paths.dataRoot;
    context.appDataFolder = s.paths.appDataFolder;
    context.editionId = s.edition.editionId;
    context.packSuffix = getPackSuffix(s.edition.editionId);
    context.resourceDllName = s.edition.resourceDllName;
    context.bookCode = s.edition.bookCode;
    context.unitCode = s.book.unitCode;
    // A book code of 2 characters, a prefix of 1 and 2 digits give 5.
    context.unitNameLength = s.book.bookCodeLength + s.book.unitPrefixLength + s.book.unitDigits;
    context.currentUser = s.currentUser;
    return context;
}

}  // namespace core

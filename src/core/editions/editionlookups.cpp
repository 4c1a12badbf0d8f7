/*
 * Answers questions about the running edition by reading the edition and book values of appState()
 * at every call, so an answer follows a change of pack or book code at once. Nothing is cached or
 * written here. getBookEditionId relies on isAllInOnePack before it looks at the book code.
 */
#include "core/editions/editionlookups.h"

#include <array>

#include "core/state/appstate.h"

namespace core {

QString getPackSuffix(qint32 editionId) {
    const EditionSetup& e = appState().edition;
    auto digits = [](qint32 value) { return QString::number(value); };
    // Not the start rows' pack code: editions 11 and 20 set PackNumber, yet their keys have no suffix.
    switch (editionId) {
    // Level 100 counts as the plain edition and adds nothing to the key, while level 200 gives
    // "200".
    case 2: return e.packSorbenne == 100 ? QString() : digits(e.packSorbenne);
    case 7: return digits(e.packDresk);
    case 10: return digits(e.packNumber);
    case 15: return digits(e.packNimbrel);
    case 16: return digits(e.packYorvick);
    case 21: return digits(e.packSablewick);
    case 24: return digits(e.packZephiran);
    case 26: return digits(e.packMirelund);
    case 27: return digits(e.packTrenmoor);
    default: return {};
    }
}

qint32 getEditionIdByListIndex(qint16 listIndex) {
    // Index 26 is an empty entry of the list; editions 25 and 28 are not listed.
    static constexpr std::array<qint32, 29> kEditionByIndex = {
        1, 10, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16,
        17, 18, 4, 19, 20, 21, 22, 23, 24, 26, 27, 0, 29, 30};
    // The range test must precede the cast to size_t, which would turn -1 into a huge index. Index
    // 17 gives edition 4; index 29 gives 0.
    if (listIndex < 0 || listIndex >= static_cast<qint16>(kEditionByIndex.size()))
        return 0;
    return kEditionByIndex[static_cast<size_t>(listIndex)];
}

qint32 getBookEditionId() {
    const EditionSetup& e = appState().edition;
    if (!isAllInOnePack(e))
        return 0;
    // Upper case first, so "v1" and "V1" both give 19. "A0" is not "AA" and falls through to 11,
    // as does an empty code.
    const QString code = e.bookCode.toUpper();
    if (code.startsWith(QStringLiteral("AA")))
        return 28;
    if (code.startsWith(u'V'))
        return 19;
    if (code.startsWith(u'U'))
        return 20;
    return 11;
}

bool isRelvanoEdition() {
    const EditionSetup& e = appState().edition;
    if (e.editionId != 10)
        return false;
    switch (e.packNumber) {
    case 6: case 7: case 8: case 9: case 11: return true;
    default: return false;
    }
}

bool isPartnerBrandPack() {
    return appState().edition.packNumber == 5;
}

bool isAllInOnePack(const EditionSetup& edition) {
    return edition.editionId == 10 && edition.packNumber == 11;
}

QString getCurrentBookLetter() {
    const QString& start = appState().book.startUnitCode;
    if (start.isEmpty())
        return QStringLiteral("A");
    // A code of one character gives an empty string here, not "A".
    return start.mid(1, 1);
}

}  // namespace core

#pragma once
#include <QString>

#include "core/state/appstate.h"

// Small questions about the edition being run, answered from the edition set-up values
// in the program-wide state. None of them changes anything.
namespace core {

// The pack code appended to an edition id in its settings key and per-user folder name.
QString getPackSuffix(qint32 editionId);

// The edition id behind an entry of the developer program list; 0 where there is none.
qint32 getEditionIdByListIndex(qint16 listIndex);

// In the all-in-one pack (edition 10, pack 11): the edition whose content the current book
// is. 0 everywhere else.
qint32 getBookEditionId();

// True for the product-line (Relvano) packs of the multi-pack edition.
bool isRelvanoEdition();

// True for the partner brand's version, PackNumber 5 (of editions 5, 10 and 19): its own
// page-window, movie-player and about dresses. A pack code rather than a column of the
// behaviour table, because PackNumber 5 means the partner brand in any edition it is given to.
bool isPartnerBrandPack();

// True for the all-in-one product-line pack (edition 10, pack 11).
bool isAllInOnePack(const EditionSetup& edition);

// The letter that names the current book: the second character of the start unit code.
QString getCurrentBookLetter();

}  // namespace core

/*
 * Finds the behaviour record of an edition in the row tables, where a matching pack entry takes
 * precedence over the edition's own row. An edition without a row gets the default record. The
 * results are references, so callers share the stored records instead of receiving copies.
 */
#include "core/editions/editionbehaviour.h"

#include "core/editions/editionlookups.h"
#include "core/editions/editionrows.h"

namespace core {

const EditionBehaviour& editionBehaviour(const EditionSetup& edition) {
    static const EditionBehaviour defaults;
    for (const auto* rows : {&editionrows::behaviours1to9(), &editionrows::multiPackBehaviours(),
                             &editionrows::behaviours11to20(), &editionrows::behaviours21to30()}) {
        for (const EditionBehaviourRow& row : *rows) {
            if (row.editionId != edition.editionId)
                continue;
            // The first pack entry whose value matches wins, so the order of entries matters when
            // several could apply.
            for (const PackBehaviour& pack : row.packs) {
                if (packCodeOf(edition, pack.code) == pack.value)
                    return pack.behaviour;
            }
            return row.behaviour;
        }
    }
    return defaults;
}

const EditionBehaviour& currentEditionBehaviour() {
    return editionBehaviour(appState().edition);
}

const EditionBehaviour& bookEditionBehaviour() {
    const qint32 bookEdition = getBookEditionId();
    if (bookEdition == 0)
        return currentEditionBehaviour();
    // Only the id is filled in, so pack entries are compared with a fresh set-up's codes and not
    // with those of the running edition.
    EditionSetup book;
    book.editionId = bookEdition;
    return editionBehaviour(book);
}

}  // namespace core

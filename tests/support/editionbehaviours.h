#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionrows.h"
#include "core/editions/editionstart.h"
#include "core/state/appstate.h"

namespace testsupport {

// The edition table's behaviour of an edition with one of its pack codes set (the multi-pack
// edition's PackNumber unless another code is named), as the program reads it at run time.
inline const core::EditionBehaviour& behaviourOf(qint32 editionId, qint16 pack = 0,
                                                 core::PackCode code = core::PackCode::PackNumber) {
    core::EditionSetup setup;
    setup.editionId = editionId;
    if (qint16* field = core::packCodeField(setup, code))
        *field = pack;
    return core::editionBehaviour(setup);
}

// An edition, or one pack of it, as a test asks for it by what it does rather than by number.
struct EditionChoice {
    qint32 editionId = 0;
    core::PackCode code = core::PackCode::None;
    qint16 pack = 0;

    const core::EditionBehaviour& behaviour() const { return behaviourOf(editionId, pack, code); }

    // Runs it: the edition id and its pack code in the program-wide state, PackNumber cleared
    // unless it is the code chosen.
    void run() const {
        core::EditionSetup& edition = core::appState().edition;
        edition.editionId = editionId;
        edition.packNumber = 0;
        if (qint16* field = core::packCodeField(edition, code))
            *field = pack;
    }
};

// Every edition from 1 to 30 without a pack, then every pack variant of the table.
inline std::vector<EditionChoice> everyEditionOfTheTable() {
    std::vector<EditionChoice> choices;
    for (qint32 edition = 1; edition <= 30; ++edition)
        choices.push_back({edition});
    namespace rows = core::editionrows;
    for (const auto* table : {&rows::behaviours1to9(), &rows::multiPackBehaviours(),
                              &rows::behaviours11to20(), &rows::behaviours21to30()}) {
        for (const core::EditionBehaviourRow& row : *table) {
            for (const core::PackBehaviour& pack : row.packs)
                choices.push_back({row.editionId, pack.code, pack.value});
        }
    }
    return choices;
}

// The first edition (or pack) whose behaviour is `wanted`; the test fails where none is.
inline EditionChoice editionWhere(const std::function<bool(const core::EditionBehaviour&)>& wanted) {
    for (const EditionChoice& choice : everyEditionOfTheTable()) {
        if (wanted(choice.behaviour()))
            return choice;
    }
    ADD_FAILURE() << "no edition of the table behaves as wanted";
    return {};
}

// The first edition (or pack) with the switch `on` (or off), and the first with it off.
inline EditionChoice editionWith(bool core::EditionBehaviour::*column, bool on = true) {
    return editionWhere([column, on](const core::EditionBehaviour& b) { return b.*column == on; });
}
inline EditionChoice editionWithout(bool core::EditionBehaviour::*column) {
    return editionWith(column, false);
}

}  // namespace testsupport

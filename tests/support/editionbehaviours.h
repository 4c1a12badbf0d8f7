#pragma once
#include "core/editions/editionbehaviour.h"
#include "core/editions/editionstart.h"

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

}  // namespace testsupport

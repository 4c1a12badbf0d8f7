#pragma once
#include <vector>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionstart.h"

// The tables of the edition start rows and behaviour rows, one file per family of editions.
namespace core::editionrows {

// The program fonts, in the orders the routines add them.
inline const QStringList kFontSet4 = {QStringLiteral("Velmor.fon"), QStringLiteral("LIQUIDCR.TTF"),
                                      QStringLiteral("DEH_F1.fon"), QStringLiteral("wingding.ttf")};
inline const QStringList kFontSet3 = {QStringLiteral("Velmor.fon"), QStringLiteral("LIQUIDCR.TTF"),
                                      QStringLiteral("wingding.ttf")};
inline const QStringList kFontsDehLast = {QStringLiteral("Velmor.fon"), QStringLiteral("LIQUIDCR.TTF"),
                                          QStringLiteral("wingding.ttf"), QStringLiteral("DEH_F1.fon")};

const std::vector<EditionStartRow>& rows1to9();
const std::vector<EditionStartRow>& rows11to20();
const std::vector<EditionStartRow>& rows21to30();
const std::vector<EditionStartRow>& multiPackRows();
const std::vector<PackStartRow>& packRows();
const std::vector<SorbenneLevel>& sorbenneLevels();

// A behaviour with some columns changed: a pack's variant starts from its edition's row.
template <typename Change>
EditionBehaviour changed(EditionBehaviour behaviour, Change change) {
    change(behaviour);
    return behaviour;
}

const std::vector<EditionBehaviourRow>& behaviours1to9();
const std::vector<EditionBehaviourRow>& behaviours11to20();
const std::vector<EditionBehaviourRow>& behaviours21to30();
const std::vector<EditionBehaviourRow>& multiPackBehaviours();

}  // namespace core::editionrows

/*
 * Picks a fixed window title from the edition id in the shared application state, and for edition
 * 10 from the pack number too, reading both afresh on each call.
 */
#include "core/startup/programcaption.h"

#include "core/state/appstate.h"

namespace core {

std::optional<QString> getProgramCaption() {
    const EditionSetup& e = appState().edition;
    // Naming the return type lets a title and std::nullopt leave the function as the same
    // optional; the texts are read as Latin-1, so a title with other characters needs another
    // conversion.
    const auto title = [](const char* text) { return std::optional<QString>(QString::fromLatin1(text)); };
    switch (e.editionId) {
        case 1: return title("Learning Corvelle");
        case 10:
            // Each branch in here must return: a pack that left this switch with break would run
            // on into case 2 and get that edition's title. Pack 7 gives "Relvano English2", while
            // packs 4 and 5 reach the default and get no title.
            switch (e.packNumber) {
                case 1:
                case 2:
                case 3: return title("Learning Corvelle");
                case 6: return title("Relvano English1");
                case 7: return title("Relvano English2");
                case 8: return title("Relvano English3");
                case 9: return title("Relvano English4");
                default: return std::nullopt;
            }
        case 2: return title("Learning Sorbenne");
        case 3: return title("Learning Quil Lon");
        case 4: return title("Learning NewGlenmor");
        case 5: return title("Morvane");
        case 6: return title("Learning AmericanGlenmor");
        case 7: return title("Dresk Avel");
        case 8: return title("Sulvetan Learning English");
        case 9: return title("Wendrel");
        case 11: return title("Gorsewyn For Listening");
        case 12: return title("Bran Nockel");
        case 13: return title("New Duves Dalen");
        case 14: return title("Picta Vel");
        case 15: return title("Nimbrel");
        case 16: return title("Yorvick");
        case 17: return title("Halvoren");
        case 18: return title("Hobarth");
        case 19: return title("Wrenfold Primer");
        case 20: return title("Alva Strand");
        case 21: return title("Sable Wicket");
        case 23: return title("Wendrel3");
        case 24: return title("Zephiran");
        // Edition 22 has no case and ends here too.
        default: return std::nullopt;
    }
}

}  // namespace core

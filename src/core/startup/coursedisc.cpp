/*
 * Answers each disc search with an empty result after logging the wanted label; no drive is read
 * and no state changes.
 */
#include "core/startup/coursedisc.h"

#include "core/logging.h"

namespace core {

std::optional<QString> NoCourseDiscSearch::findDiscByLabel(const QString& label) {
    qCWarning(lcCore) << "course discs cannot be searched yet; no disc labelled" << label
                      << "was looked for. Set RunFromHard and HardPath1/HardPath2 to use a copy.";
    return std::nullopt;
}

}  // namespace core

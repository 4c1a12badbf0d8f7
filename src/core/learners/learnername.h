#pragma once
#include <QString>

namespace core {

// A learner's name becomes a folder name and part of a settings key. A name that would
// change what such a path or key means is refused wherever a name comes in.
// Returns the message to show for a refused name, or an empty text for a usable one.
// The name is taken trimmed, as the program stores it.
QString learnerNameProblem(const QString& name);

inline bool isUsableLearnerName(const QString& name) {
    return learnerNameProblem(name).isEmpty();
}

}  // namespace core

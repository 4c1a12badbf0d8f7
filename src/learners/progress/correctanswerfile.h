#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace core {
class PathManager;
}

namespace learners {

// The bytes of a page's correct-answer file ("D0U01L02.can"): in design mode the author's file
// found by the path manager, otherwise the entry of the course text archive, read into memory.
// None when there is no such file.
std::optional<QByteArray> readCorrectAnswerFile(const core::PathManager& paths, const QString& fileName);

}  // namespace learners

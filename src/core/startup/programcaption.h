#pragma once
#include <QString>
#include <optional>

namespace core {

// The product title of the current edition (and pack) for window captions; none where the
// edition leaves captions as they are.
std::optional<QString> getProgramCaption();

}  // namespace core

#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace core {

// The product title of the current edition (and pack) for window captions; none where the
// edition leaves captions as they are.
std::optional<QString> getProgramCaption();

// Sets the window's caption to the product title; leaves it alone where there is none.
void setProgramCaption(QWidget& window);

}  // namespace core

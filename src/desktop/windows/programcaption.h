#pragma once

class QWidget;

namespace desktop {

// Sets the window's caption to the product title of the current edition (and pack),
// core::getProgramCaption; leaves it alone where there is none.
void setProgramCaption(QWidget& window);

}  // namespace desktop

#pragma once
#include <functional>

class QDialog;
class QWidget;

namespace desktop {

// Shows the dialog modally and returns its result. `shown`, when set, gets the dialog as soon
// as it is up: scripted runs and tests answer the program's modal windows through it.
int execModal(QDialog& dialog, const std::function<void(QWidget&)>& shown);

}  // namespace desktop

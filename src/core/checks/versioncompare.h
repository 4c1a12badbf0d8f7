#pragma once
#include <QString>

namespace core {

// Compares two dotted version texts part by part, the first part first: 1 when the first is
// higher, -1 when it is lower, 0 when they are equal. A part counts as the number it starts
// with (an empty or non-numeric part is 0); a text that has run out of parts counts 0 for
// every further part. Each text is left ending in ".", as the callers' texts always were.
int fileVersionCompare(QString& first, QString& second);

}  // namespace core

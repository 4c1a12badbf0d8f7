#pragma once
#include <QString>
#include <utility>
#include <vector>

// The program's own numbered texts: the fallback of the numbered texts a course disc can
// override, and the texts the program asks for by number directly.
namespace core {

// The text of that number; empty when the program has none.
QString loadResString(int number);

}  // namespace core

#pragma once
#include <QString>
#include <optional>

namespace democourse {

// A text as page object files can hold it: Windows-1256, one byte a character, read back as
// the player reads it. Characters that the code page lacks become the ones Windows puts in
// their place (the Arabic yeh the Persian yeh of the page, Persian and Arabic-Indic digits
// the ASCII ones); nothing when another character would still be lost.
std::optional<QString> forPersianCodePage(const QString& text);

}  // namespace democourse

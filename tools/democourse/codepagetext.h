#pragma once
#include <QString>
#include <optional>

namespace democourse {

// A text as page object files can hold it: Windows-1256, one byte a character. Persian
// letters that the code page lacks become the ones Windows puts in their place (Farsi yeh
// the Arabic yeh, Persian and Arabic-Indic digits the ASCII ones); nothing when another
// character would still be lost.
std::optional<QString> forPersianCodePage(const QString& text);

}  // namespace democourse

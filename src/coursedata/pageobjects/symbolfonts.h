#pragma once
#include <QString>

// The Windows symbol fonts that page objects name (Wingdings, Webdings) do not exist here.
// Their character codes are turned into the Unicode symbols they show, drawn with a font
// Debian ships. This table is the one place that knows those codes.
namespace coursedata {

enum class SymbolFont { None, Wingdings, Webdings };

// The family every symbol is drawn with instead of the Windows symbol font.
inline constexpr const char* SymbolFallbackFamily = "DejaVu Sans";

// Which symbol font a face name stands for, without regard to case; None for any other face.
SymbolFont symbolFontOf(const QString& faceName);

// The Unicode symbol that a one-byte code shows in the symbol font; code 0 when the table
// does not hold that code.
char16_t symbolForCode(SymbolFont font, quint8 code);

// The text as the symbol font would show it: every character is taken back to its byte in the
// page object code page and replaced by its symbol; characters the table does not hold stay
// as they are. With SymbolFont::None the text comes back unchanged.
QString toUnicodeSymbols(SymbolFont font, const QString& text);

}  // namespace coursedata

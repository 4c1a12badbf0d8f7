#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// The two single-byte code pages of the course files: Persian text is Windows-1256,
// every other text the Windows ANSI code page, Windows-1252.
//
// Windows-1256 is read as the Persian texts written in it mean it: 0xED is the Persian yeh
// (U+06CC) and 0x98 the Persian kaf (keheh, U+06A9), so that a final yeh shows no dots on
// screen. Both are written back to the same bytes, and the Arabic yeh (U+064A) is written as
// 0xED too, so every byte comes back as it was read.
enum class CodePage { Windows1252, Windows1256 };

QString decodeText(QByteArrayView bytes, CodePage codePage);

// Characters the code page cannot hold become the replacement byte ('?', as Windows does).
// Persian letters and digits that Windows-1256 lacks are written as Windows writes them (its
// best fit: Persian and Arabic-Indic digits as ASCII digits).
QByteArray encodeText(const QString& text, CodePage codePage, char replacement = '?');

// The text's bytes when the code page holds every character of it (best fits included);
// nothing when a character would be lost. For fields a text must never be replaced in.
std::optional<QByteArray> encodeTextExactly(const QString& text, CodePage codePage);

// The characters of the text that the code page cannot hold, each once, in the order they
// first appear; empty when it holds them all.
QString charactersNotHeld(const QString& text, CodePage codePage);

}  // namespace platform

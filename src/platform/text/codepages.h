#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The two single-byte code pages of the course files: Persian text is Windows-1256,
// every other text the Windows ANSI code page, Windows-1252.
enum class CodePage { Windows1252, Windows1256 };

QString decodeText(QByteArrayView bytes, CodePage codePage);

// Characters the code page cannot hold become the replacement byte ('?', as Windows does).
QByteArray encodeText(const QString& text, CodePage codePage, char replacement = '?');

}  // namespace platform

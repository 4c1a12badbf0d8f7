#pragma once
#include <QByteArrayView>
#include <QString>

#include "platform/text/codepages.h"

namespace coursedata {

// The dictionary files hold one byte per character in the code page of the Persian Windows
// they were made on: Windows-1256, which also holds the French letters of the French lists.
inline constexpr platform::CodePage DictionaryCodePage = platform::CodePage::Windows1256;

// One character per byte, each byte read in the dictionary code page; nothing is dropped, so
// a separator byte in the data comes through as a character (Module1.BytesToText).
QString bytesToText(QByteArrayView bytes);

}  // namespace coursedata

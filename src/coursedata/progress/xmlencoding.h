#pragma once
#include <QByteArray>
#include <QString>

// The byte form of a progress file. The Windows program's XML parser honoured the encoding
// named in the XML declaration, the Windows code pages included, which Qt's XML classes do not
// know; the file is therefore decoded and encoded here, and the parser only sees text.
namespace coursedata {

// The text of the file: a byte-order mark decides first, then the encoding of the XML
// declaration ("windows-1256", "windows-1252" or "iso-8859-1"; anything else is UTF-8).
QString decodeXmlBytes(const QByteArray& bytes);

// The bytes of the text in the encoding its own XML declaration names (UTF-16 with a
// byte-order mark; UTF-8 when it names none or one not listed above). Text a declared code
// page cannot hold whole is written in UTF-8 instead, its declaration changed to say so, so
// that no character is lost.
QByteArray encodeXmlText(const QString& text);

// The text without the characters an XML document cannot hold (control characters other than
// tab, line feed and carriage return; U+FFFE and U+FFFF; halves of surrogate pairs standing
// alone). Whatever enters a progress document goes through it, so that the file it is saved to
// reads back.
QString withoutNonXmlCharacters(const QString& text);

}  // namespace coursedata

/*
 * Splits the mount table into lines and fields and decodes the escapes in the fields it keeps.
 * Splitting comes first, since an escaped space belongs to a path and must not separate fields.
 * Both decoders gather raw bytes and convert them to UTF-8 only at the end.
 */
#include "platform/drives/mountinfo.h"

namespace platform {
namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

QString decodeOctalEscapes(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "\040" becomes 0*64 + 4*8 + 0 = 32, a space. A backslash without three octal digits
        // after it is copied unchanged.
        if (text[i] == '\\' && i + 3 < text.size() && isOctalDigit(text[i + 1]) &&
            isOctalDigit(text[i + 2]) && isOctalDigit(text[i + 3])) {
            bytes.append(
                static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(text[i]);
        }
    }
    return QString::fromUtf8(bytes);
}

QString decodeHexEscapes(const QByteArray& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One character may take several escapes: "\xc3\xa9" gives two bytes that only together
        // make "é".
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && hexValue(text[i + 2]) >= 0 &&
            hexValue(text[i + 3]) >= 0) {
            bytes.append(static_cast<char>(hexValue(text[i + 2]) * 16 + hexValue(text[i + 3])));
            i += 3;
        } else {
            bytes.append(text[i]);
        }
    }
    return QString::fromUtf8(bytes);
}

QList<MountEntry> parseMountInfo(const QByteArray& text) {
    // mount-id parent-id major:minor root mount-point options [optional fields...] - type source
    // super-options
    QList<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Six fixed fields come first, then a varying number of optional ones, so the search
        // starts at index 6. With no optional fields the separator is at 6, the type at 7 and the
        // source at 8. The empty piece after the last newline is skipped here too.
        const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
        if (fields.size() < 7 || separator < 0 || separator + 2 >= fields.size())
            continue;
        entries.append({decodeOctalEscapes(fields[4]), decodeOctalEscapes(fields[separator + 1]),
                        decodeOctalEscapes(fields[separator + 2])});
    }
    return entries;
}

}  // namespace platform

#include "platform/text/codepages.h"

#include <unordered_map>

#include "platform/text/codepagetables.h"

namespace platform {
namespace {

constexpr char16_t ArabicYehLetter = 0x064A;
constexpr char16_t PersianYehLetter = 0x06CC;
constexpr unsigned char YehByte = 0xED;

// Windows-1256 with 0xED read as the Persian yeh (see the header); 0x98 is the Persian kaf
// in Windows' own table already.
const std::array<char16_t, 256>& persianWindows1256() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t = codepagetables::windows1256;
        t[YehByte] = PersianYehLetter;
        return t;
    }();
    return table;
}

const std::array<char16_t, 256>& tableOf(CodePage codePage) {
    return codePage == CodePage::Windows1256 ? persianWindows1256() : codepagetables::windows1252;
}

using ReverseTable = std::unordered_map<char16_t, char>;

ReverseTable makeReverse(const std::array<char16_t, 256>& table) {
    ReverseTable reverse;
    for (int byte = 0; byte < 256; ++byte)
        reverse.emplace(table[byte], static_cast<char>(byte));
    return reverse;
}

const ReverseTable& reverseOf(CodePage codePage) {
    static const ReverseTable r1252 = makeReverse(codepagetables::windows1252);
    static const ReverseTable r1256 = makeReverse(persianWindows1256());
    return codePage == CodePage::Windows1256 ? r1256 : r1252;
}

// Characters Windows-1256 has no place of their own for, written as Windows writes them: the
// Arabic yeh as the yeh of the page, Persian and Arabic-Indic digits as ASCII digits. Without
// this a learner's Persian text would be saved with question marks.
std::optional<char> windows1256BestFit(char16_t c) {
    if (c == ArabicYehLetter)
        return static_cast<char>(YehByte);
    if (c >= 0x06F0 && c <= 0x06F9)
        return static_cast<char>('0' + (c - 0x06F0));
    if (c >= 0x0660 && c <= 0x0669)
        return static_cast<char>('0' + (c - 0x0660));
    return std::nullopt;
}

std::optional<char> encodeChar(char16_t c, CodePage codePage) {
    const ReverseTable& reverse = reverseOf(codePage);
    const auto found = reverse.find(c);
    if (found != reverse.end())
        return found->second;
    return codePage == CodePage::Windows1256 ? windows1256BestFit(c) : std::nullopt;
}

}  // namespace

QString decodeText(QByteArrayView bytes, CodePage codePage) {
    const auto& table = tableOf(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray encodeText(const QString& text, CodePage codePage, char replacement) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encodeChar(text[i].unicode(), codePage).value_or(replacement);
    return bytes;
}

std::optional<QByteArray> encodeTextExactly(const QString& text, CodePage codePage) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> byte = encodeChar(text[i].unicode(), codePage);
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

QString charactersNotHeld(const QString& text, CodePage codePage) {
    QString lacking;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (encodeChar(text[i].unicode(), codePage))
            continue;
        // A character beyond the 16-bit range is named whole, both of its halves.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!lacking.contains(character))
            lacking.append(character);
        i += length - 1;
    }
    return lacking;
}

}  // namespace platform

#include "platform/text/codepages.h"

#include <optional>
#include <unordered_map>

#include "platform/text/codepagetables.h"

namespace platform {
namespace {

const std::array<char16_t, 256>& tableOf(CodePage codePage) {
    return codePage == CodePage::Windows1256 ? codepagetables::windows1256
                                             : codepagetables::windows1252;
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
    static const ReverseTable r1256 = makeReverse(codepagetables::windows1256);
    return codePage == CodePage::Windows1256 ? r1256 : r1252;
}

// Persian characters Windows-1256 lacks, written as Windows writes them (its best fit):
// Farsi yeh as Arabic yeh, Persian and Arabic-Indic digits as ASCII digits. Without this a
// learner's Persian text would be saved with question marks.
std::optional<char> windows1256BestFit(char16_t c) {
    if (c == 0x06CC)
        return static_cast<char>(0xED);
    if (c >= 0x06F0 && c <= 0x06F9)
        return static_cast<char>('0' + (c - 0x06F0));
    if (c >= 0x0660 && c <= 0x0669)
        return static_cast<char>('0' + (c - 0x0660));
    return std::nullopt;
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
    const auto& reverse = reverseOf(codePage);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const auto found = reverse.find(c);
        if (found != reverse.end()) {
            bytes[i] = found->second;
            continue;
        }
        const auto bestFit = codePage == CodePage::Windows1256 ? windows1256BestFit(c) : std::nullopt;
        bytes[i] = bestFit.value_or(replacement);
    }
    return bytes;
}

}  // namespace platform

#include "platform/text/codepages.h"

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
        const auto found = reverse.find(text[i].unicode());
        bytes[i] = found == reverse.end() ? replacement : found->second;
    }
    return bytes;
}

}  // namespace platform

#include "democourse/codepagetext.h"

#include "platform/text/codepages.h"

namespace democourse {

std::optional<QString> forPersianCodePage(const QString& text) {
    // The encoder writes the letters the page lacks as Windows does; a NUL marks anything
    // that would still be lost.
    const platform::CodePage page = platform::CodePage::Windows1256;
    const QByteArray bytes = platform::encodeText(text, page, '\0');
    if (bytes.count('\0') != text.count(QChar(0)))
        return std::nullopt;
    return platform::decodeText(bytes, page);
}

}  // namespace democourse

/*
 * Tests and converts text by a round trip through Windows-1256: exact encoding fails on a lost
 * character, and decoding shows what remains.
 */
#include "democourse/codepagetext.h"

#include "platform/text/codepages.h"

namespace democourse {

std::optional<QString> forPersianCodePage(const QString& text) {
    const platform::CodePage page = platform::CodePage::Windows1256;
    const std::optional<QByteArray> bytes = platform::encodeTextExactly(text, page);
    if (!bytes)
        return std::nullopt;
    return platform::decodeText(*bytes, page);
}

}  // namespace democourse

/*
 * Maps Persian letters and digits to ones Windows-1256 holds, then checks by a round trip that
 * nothing was lost.
 */
#include "app/tools/democourse/codepagetext.h"

#include "platform/text/codepages.h"

namespace democourse {

std::optional<QString> forPersianCodePage(const QString& text) {
    QString mapped = text;
    for (QChar& c : mapped) {
        const char16_t u = c.unicode();
        if (u == u'\u06CC')
            c = QChar(u'\u064A');
        else if (u >= u'\u06F0' && u <= u'\u06F9')
            c = QChar(u'0' + (u - u'\u06F0'));
        else if (u >= u'\u0660' && u <= u'\u0669')
            c = QChar(u'0' + (u - u'\u0660'));
    }
    const platform::CodePage page = platform::CodePage::Windows1256;
    if (platform::decodeText(platform::encodeText(mapped, page), page) != mapped)
        return std::nullopt;
    return mapped;
}

}  // namespace democourse

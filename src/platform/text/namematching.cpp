#include "platform/text/namematching.h"

#include <algorithm>

#include "platform/text/casefolding.h"

namespace platform {
namespace {

constexpr char16_t ArabicYeh = 0x064A;
constexpr char16_t PersianYeh = 0x06CC;
constexpr char16_t ArabicKaf = 0x0643;
constexpr char16_t PersianKaf = 0x06A9;

// Each letter of two forms as its Arabic form; every other character as it is.
char16_t oneForm(char16_t c) {
    switch (c) {
        case PersianYeh: return ArabicYeh;
        case PersianKaf: return ArabicKaf;
        default: return c;
    }
}

}  // namespace

QString nameMatchKey(const QString& name) {
    // Case folding leaves these letters as they are (they have no case), so the order of the
    // two steps does not matter.
    QString key = caseFoldedKey(name);
    for (QChar& c : key)
        c = QChar(oneForm(c.unicode()));
    return key;
}

bool namesMatch(const QString& a, const QString& b) {
    return nameMatchKey(a) == nameMatchKey(b);
}

bool holdsTwoFormLetter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const char16_t form = oneForm(c.unicode());
        return form == ArabicYeh || form == ArabicKaf;
    });
}

}  // namespace platform

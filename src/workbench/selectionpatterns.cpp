#include "workbench/selectionpatterns.h"

#include <array>

namespace workbench {
namespace {

struct EditionRow {
    qint32 editionId;
    const char16_t* name;
    const char16_t* pattern;  // nullptr: chosen by a book option or the pack (below)
    bool inverted;
};

// The editions whose pattern does not depend on a book or pack.
constexpr std::array<EditionRow, 27> kEditions{{
    {1, u"Corvelle", u"*.wav;*.jpg;I*.can;I*.con;zzz*.*;*.mpg;*.wmv;D*.tit", false},
    {2, u"Sorbenne", u"*.wav;*.jpg;RE*.can;re*.con;R2*.can;r2*.con;zzz*.*;*.mpg;*.wmv;C*.tit;E*.tit;*.htm",
     false},
    {3, u"Quillon", u"*.wav;*.jpg;T*.can;T*.con;zzz*.*;*.w", false},
    {4, u"NewGlenmor", u"*.wav;*.jpg;h*.can;h*.con;zzz*.*;Z*.*", true},
    {5, u"Morvane", u"*.wav;*.jpg;p*.can;p*.con;zzz*.*", false},
    {6, u"AmericanGlenmor", u"*.wav;*.jpg;A*.can;A*.con;zzz*.*;*.mpg;*.wmv;A*.tit", false},
    {7, u"Dresk", nullptr, true},
    {9, u"Wendrel", u"*.wav;*.jpg;L*.can;L*.con;zzz*.*;*.mpg;*.wmv;L*.tit", false},
    {10, u"Corvelle3", nullptr, true},
    {11, u"Gorsewyn", u"*.wav;*.jpg;F*.can;F*.con;zzz*.*", false},
    {12, u"Brannock", u"*.wav;*.jpg;S*.can;S*.con;zzz*.*;*.wmv", false},
    {13, u"Duvessa", u"*.wav;*.jpg;N*.can;N*.con;zzz*.*", false},
    {14, u"Pictavel", u"*.jpg;Y*.can;Y*.con;zzz*.*", false},
    {15, u"Nimbrel", u"*.wav;*.jpg;M*.can;M*.con;zzz*.*", true},
    {16, u"Yorvick", u"*.wav;*.jpg;G*.can;G*.con;zzz*.*", true},
    {17, u"Halvoren", u"*.wav;*.jpg;B*.can;B*.con;zzz*.*", true},
    {18, u"Hobarth", u"*.wav;*.jpg;K*.can;k*.con;zzz*.*;*.wmv", false},
    {19, u"Wrenfold", u"*.wav;*.jpg;V*.can;V*.con;zzz*.*", true},
    {20, u"Alvastra", u"*.wav;*.jpg;U*.can;U*.con;zzz*.*", true},
    {21, u"Sablewick", u"*.wav;*.jpg;J*.can;J*.con;zzz*.*;J*.tit", true},
    {22, u"Lunderra", nullptr, true},
    {23, u"Wendrel3", u"*.wav;*.jpg;w*.can;w*.con;zzz*.*;w*.tit", true},
    {24, u"Zephiran", u"*.wav;*.jpg;Z*.can;Z*.con;zzz*.*;Z*.tit", true},
    {26, u"Mirelund", u"*.wav;*.jpg;To*.can;To*.con;zzz*.*;To*.tit", true},
    {27, u"Trenmoor", u"*.wav;*.jpg;wv*.can;wv*.con;zzz*.*;wv*.tit", true},
    {29, u"Feldspire", u"*.wav;*.jpg;GO*.can;GO*.con;zzz*.*;GO*.tit", true},
    {30, u"Cobrath", u"*.wav;*.jpg;LO*.can;LO*.con;zzz*.*;LO*.tit", true},
}};

const EditionRow* findRow(qint32 editionId) {
    for (const EditionRow& row : kEditions) {
        if (row.editionId == editionId)
            return &row;
    }
    return nullptr;
}

// Dresk: books 1 to 4 ("c1" .. "c4"), the grammar update, or all books when none is chosen.
QString dreskPattern(int option) {
    if (option == 4)
        return QStringLiteral("*.htm");
    const QString book =
        option >= 0 && option <= 3 ? QStringLiteral("c") + QString::number(option + 1) : QStringLiteral("c");
    return QStringLiteral("*.wav;*.jpg;%1*.can;%1*.con;zzz*.*;*.wmv;*.htm").arg(book);
}

// Lunderra: the four Persian books ("X1" .. "X4"), or all of them when none is chosen.
QString farsiPattern(int option) {
    const QString book =
        option >= 0 && option <= 3 ? QStringLiteral("X") + QString::number(option + 1) : QStringLiteral("X");
    return QStringLiteral("*.wav;*.jpg;%1*.can;%1*.con;zzz*.*;%1*.tit;*.swf").arg(book);
}

// Corvelle3 by pack: packs 1 and 2 all "D" books, packs 6 to 9 the books "D0" to "D3".
// (The workbench had "D3.cav" for pack 9, which lists no answer file; "D3*.cav" as for the
// other packs.)
std::optional<QString> corvelle3Pattern(qint16 packNumber) {
    QString book;
    if (packNumber == 1 || packNumber == 2)
        book = QStringLiteral("D");
    else if (packNumber >= 6 && packNumber <= 9)
        book = QStringLiteral("D") + QString::number(packNumber - 6);
    else
        return std::nullopt;
    return QStringLiteral("*.wav;*.jpg;%1*.htm;%1*.can;%1*.con;%1*.cav;zzz*.*;*.mpg;*.wmv;%1*.tit").arg(book);
}

}  // namespace

PatternChoice editionFilePattern(qint32 editionId, int dreskOption, int farsiOption, qint16 packNumber) {
    const EditionRow* row = findRow(editionId);
    if (!row)
        return {};
    // The workbench's own table of the editions' files, not the running program's behaviour: its
    // editions with options (7, 22) or packs (10) choose among patterns by what the author picked.
    switch (editionId) {
        case 7: return {dreskPattern(dreskOption), true};
        case 22: return {farsiPattern(farsiOption), true};
        case 10: {
            const std::optional<QString> pattern = corvelle3Pattern(packNumber);
            return {pattern, pattern.has_value()};
        }
        default: return {QString::fromUtf16(row->pattern), row->inverted};
    }
}

PatternChoice fixedFilePattern(FixedPatternButton button) {
    switch (button) {
        case FixedPatternButton::All:
            return {QStringLiteral("D*.con;D*.can;zzz*.*;D*.tit;F*.can;F*.con;U*.can;U*.con"), true};
        case FixedPatternButton::Sorbenne2:
            return {QStringLiteral("*.wav;*.jpg;R2*.can;r2*.con;zzz*.*;*.mpg;*.wmv;C*.tit;*.htm"), false};
        case FixedPatternButton::Corvelle3Kelvaro:
            return {QStringLiteral("*.wav;*.jpg;D*.can;D*.con;zzz*.*;*.mpg;*.wmv;D*.tit;F*.can;F*.con"),
                    true};
        case FixedPatternButton::CorvellePannix:
            return {QStringLiteral(
                        "*.wav;*.jpg;D*.can;D*.con;zzz*.*;*.mpg;*.wmv;D*.tit;F*.can;F*.con;U*.can;U*.con;"
                        "V*.can;V*.con;AA*.can;AA*.con"),
                    true};
        case FixedPatternButton::BookName6:
            return {QStringLiteral("*.wav;?????L*.jpg;D1*.con;zzz*.*;*.wmv;D1UAA*.*;?????M*.jpg;zzz?*.jpg"),
                    false};
    }
    return {};
}

QString editionButtonName(qint32 editionId) {
    const EditionRow* row = findRow(editionId);
    return row ? QString::fromUtf16(row->name) : QString();
}

}  // namespace workbench

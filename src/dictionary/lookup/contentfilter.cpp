/*
 * Checks words against one small table for three purposes: whether a word may be looked up,
 * whether the word box must be emptied, and what name a list entry shows. Each function tests the
 * rows in order and stops at the first match; with the filter off it returns at once.
 */
#include "dictionary/lookup/contentfilter.h"

#include <array>

#include "platform/text/texttrim.h"

namespace dictionary {
namespace {

enum class FilterRule {
    BlockedUpperCase,  // the upper-cased word equals the text: not looked up
    BlockedLowerCase,  // the lower-cased word equals the text: not looked up
    ListedAs,          // the trimmed, upper-cased entry equals the text: listed as `shownAs`
};

struct FilteredWord {
    const char16_t* text;
    FilterRule rule;
    const char16_t* shownAs = nullptr;
    bool clearsWordBox = false;  // the pop-up dictionary empties its box on the text, same case
};

// Each text stands in the case its rule compares, since a BlockedLowerCase row with a capital
// could not match. A ListedAs row also needs shownAs, or its entry would show as empty.
constexpr std::array<FilteredWord, 12> FilteredWords{{
    {u"ISRAEL", FilterRule::BlockedUpperCase},
    {u"ISRAELI", FilterRule::BlockedUpperCase},
    {u"ISR.", FilterRule::BlockedUpperCase},
    {u"kibbutz", FilterRule::BlockedLowerCase, nullptr, true},
    {u"israel", FilterRule::BlockedLowerCase, nullptr, true},
    {u"holocaust", FilterRule::BlockedLowerCase, nullptr, true},
    {u"diamond", FilterRule::BlockedLowerCase, nullptr, true},
    {u"jack", FilterRule::BlockedLowerCase, nullptr, true},
    {u"kibbuts", FilterRule::BlockedLowerCase},
    {u"arabian gulf", FilterRule::BlockedLowerCase},
    {u"persian gulf", FilterRule::BlockedLowerCase},
    {u"ARABIAN GULF", FilterRule::ListedAs, u"Persian Gulf"},
}};

}  // namespace

bool isInvalidDicEntry(const QString& word, bool filterContent) {
    if (!filterContent)
        return false;
    // Both foldings are needed: "Jack" is caught by a lower-case row, "Isr." by an upper-case one.
    const QString upper = word.toUpper();
    const QString lower = word.toLower();
    for (const FilteredWord& f : FilteredWords) {
        const QString text = QString::fromUtf16(f.text);
        if ((f.rule == FilterRule::BlockedUpperCase && upper == text) ||
            (f.rule == FilterRule::BlockedLowerCase && lower == text))
            return true;
    }
    return false;
}

bool clearsWordBox(const QString& text, bool filterContent) {
    if (!filterContent)
        return false;
    for (const FilteredWord& f : FilteredWords) {
        // "jack" matches here but "Jack" does not, as this test folds no case.
        if (f.clearsWordBox && text == QString::fromUtf16(f.text))
            return true;
    }
    return false;
}

QString displayedEntry(const QString& entry, bool filterContent) {
    if (!filterContent)
        return entry;
    // The key serves the matching alone: an entry that matches no row is returned with its own
    // spaces and case.
    const QString key = platform::trimSpaces(entry).toUpper();
    for (const FilteredWord& f : FilteredWords) {
        if (f.rule == FilterRule::ListedAs && key == QString::fromUtf16(f.text))
            return QString::fromUtf16(f.shownAs);
    }
    return entry;
}

}  // namespace dictionary

#include "launcher/startpage/persiantypingtest.h"

#include <algorithm>

namespace launcher {
namespace {

// The test's keyboard: each Latin key and the Persian letter it types, compared with regard to
// case (only the capital C has a letter of its own).
struct KeyLetter {
    char16_t key;
    char16_t letter;
};
constexpr KeyLetter kKeyboard[] = {
    {u'a', u'\u0633'},  {u'b', u'\u0630'},      {u'c', u'\u0632'}, {u'd', u'\u064A'}, {u'e', u'\u0630'},
    {u'f', u'\u0628'},  {u'g', u'\u0644'},      {u'h', u'\u0627'}, {u'i', u'\u0647'}, {u'j', u'\u062A'},
    {u'k', u'\u0646'},  {u'l', u'\u0645'},      {u'm', u'\u0626'}, {u'n', u'\u062F'}, {u'o', u'\u062E'},
    {u'p', u'\u062D'},  {u'q', u'\u0636'},      {u'r', u'\u0642'}, {u's', u'\u0633'}, {u't', u'\u0641'},
    {u'u', u'\u0639'},  {u'v', u'\u0631'},      {u'w', u'\u0635'}, {u'x', u'\u0637'}, {u'y', u'\u063A'},
    {u'z', u'\u0638'},  {u'C', u'\u0698'},      {u'[', u'\u062C'}, {u']', u'\u0686'}, {u';', u'\u06A9'},
    {u'\'', u'\u06AF'}, {u'\u067E', u'\u067E'}, {u' ', u' '},      {u',', u'\u0648'},
};

}  // namespace

std::optional<QChar> PersianTypingTest::persianLetterFor(QChar typed) {
    for (const KeyLetter& entry : kKeyboard) {
        if (typed.unicode() == entry.key)
            return QChar(entry.letter);
    }
    return std::nullopt;
}

bool PersianTypingTest::keyPress(QChar typed, int selStart) {
    const auto length = static_cast<int>(tag_.size());
    const int fromEnd = std::clamp(selStart, 0, length);  // S: counted from the logical end
    const int caret = length - fromEnd;                   // L - S: the place in logical order
    if (typed.unicode() == Backspace) {
        if (caret > 0)
            tag_.remove(caret - 1, 1);
        return true;
    }
    const std::optional<QChar> letter = persianLetterFor(typed);
    if (!letter)
        return false;
    tag_.insert(caret, *letter);
    return true;
}

}  // namespace launcher

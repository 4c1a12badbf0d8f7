/*
 * Walks the work list text by text and word by word, and halts at each word the checker rejects.
 * `start` loads the next entry into `text_`, and `scanNextWords` moves `position_` through it.
 * `ignore` and `change` resume from there through `scanOn`, which falls back to `start` at the end
 * of a text. Corrections are kept in `entries_` until the caller takes them.
 */
#include "editor/spelling/spellscan.h"

#include "platform/spelling/spellchecker.h"

namespace editor {
namespace {

bool strippedAtEnds(QChar c) {
    return c.isPunct() || c.isSpace();
}

}  // namespace

SpellScan::SpellScan(SpellWorkList entries, platform::SpellChecker& checker)
    : entries_(std::move(entries)), checker_(checker) {
}

const SpellEntry* SpellScan::currentEntry() const {
    if (entryNumber_ < 1 || entryNumber_ > entryCount())
        return nullptr;
    return &entries_[entryNumber_ - 1];
}

QString SpellScan::wordToAsk(const QString& word) {
    // Both ends move inwards, so punctuation inside the word stays: "don't," is asked as "don't".
    // A word of nothing but punctuation ends with first == last and gives an empty string.
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && strippedAtEnds(word[first]))
        ++first;
    while (last > first && strippedAtEnds(word[last - 1]))
        --last;
    return word.mid(first, last - first);
}

QString SpellScan::proposedChange() const {
    if (foundLength_ == 0)
        return QString();
    // Without suggestions the list holds only the placeholder text, so the word itself is offered
    // instead.
    return suggestionsEnabled_ ? withWordsPunctuation(suggestions_.value(0)) : foundWord();
}

QString SpellScan::withWordsPunctuation(const QString& suggestion) const {
    const QString word = foundWord();
    const QString asked = wordToAsk(word);
    if (asked.isEmpty())
        return suggestion;
    // For "(wrld)," and the suggestion "world" the asked word begins at 1 and is 4 long, so "("
    // and ")," are kept around it: "(world),".
    const qsizetype leading = word.indexOf(asked);
    return word.left(leading) + suggestion + word.mid(leading + asked.size());
}

void SpellScan::start() {
    // The number is raised before the text is read, since it counts from 1. Entries without an
    // unknown word are passed over inside this loop.
    while (entryNumber_ < entryCount()) {
        ++entryNumber_;
        text_ = entries_[entryNumber_ - 1].text;
        position_ = 0;
        foundStart_ = foundLength_ = 0;
        if (scanNextWords()) {
            state_ = State::Waiting;
            return;
        }
    }
    text_.clear();
    foundStart_ = foundLength_ = 0;
    suggestions_.clear();
    suggestionsEnabled_ = false;
    state_ = State::Finished;
}

void SpellScan::scanOn() {
    foundStart_ = foundLength_ = 0;
    if (scanNextWords())
        return;
    start();
}

void SpellScan::ignore() {
    if (state_ == State::Waiting)
        scanOn();
}

bool SpellScan::change(const QString& replacement) {
    if (state_ != State::Waiting)
        return false;
    // Built aside first, so a refused change leaves the text, the entry and the scan position as
    // they were.
    const QString changed = text_.left(foundStart_) + replacement + text_.mid(foundStart_ + foundLength_);
    if (changed.size() > MaxTextLength)
        return false;
    text_ = changed;
    // The scan resumes behind the replacement, so the words just put in are not checked
    // themselves.
    position_ = foundStart_ + static_cast<int>(replacement.size());
    SpellEntry& entry = entries_[entryNumber_ - 1];
    entry.text = text_;
    entry.changed = true;
    scanOn();
    return true;
}

std::optional<platform::UserWordAdded> SpellScan::addWordToDictionary() {
    if (state_ != State::Waiting)
        return std::nullopt;
    return checker_.addToUserDictionary(wordToAsk(foundWord()));
}

bool SpellScan::scanNextWords() {
    // A text without any space is one word; otherwise a last piece of one character is no word.
    const bool anySpace = text_.contains(QLatin1Char(' '));
    while (position_ <= text_.size()) {
        const int start = position_;
        const int space = static_cast<int>(text_.indexOf(QLatin1Char(' '), position_));
        QString word;
        if (space < 0) {
            word = text_.mid(start);
            position_ = static_cast<int>(text_.size()) + 1;
            if (anySpace && word.size() < 2)
                break;
        } else {
            word = text_.mid(start, space - start);
            position_ = space + 1;
        }
        // Two spaces in a row give an empty word.
        if (word.isEmpty())
            continue;
        const std::optional<QStringList> suggestions = spellCheckWord(word);
        if (!suggestions)
            continue;
        suggestionsEnabled_ = !suggestions->isEmpty();
        suggestions_ = suggestionsEnabled_ ? *suggestions : QStringList{noSuggestion()};
        foundStart_ = start;
        foundLength_ = static_cast<int>(word.size());
        // Stays on the space behind the word, not past it. In "a  wrld, b" the word is found at 3
        // with length 5, so the position is 8; the next pass reads an empty word there and goes on
        // at 9.
        position_ = start + foundLength_;
        return true;
    }
    return false;
}

std::optional<QStringList> SpellScan::spellCheckWord(const QString& word) const {
    if (word.contains(QStringLiteral("~-")))
        return std::nullopt;
    const QString asked = wordToAsk(word);
    if (asked.isEmpty() || checker_.isCorrect(asked))
        return std::nullopt;
    return checker_.suggestions(asked);
}

}  // namespace editor

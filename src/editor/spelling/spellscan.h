#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "editor/spelling/spellworklist.h"
#include "platform/spelling/userdictionary.h"

namespace platform {
class SpellChecker;
}

namespace editor {

// The scan of the spell check window over the work list: one text after the
// other, word by word, stopping at each word the spelling engine does not accept.
//
// Words are the pieces of a text between single spaces; line breaks and punctuation stay part
// of the word, which is what is selected and replaced. The engine is asked about the word
// without its leading and trailing punctuation (Hunspell refuses "word," as a whole), and its
// suggestions are offered for the change with that punctuation put back.
class SpellScan {
public:
    enum class State {
        NotStarted,  // before "Start"
        Waiting,     // stopped at a word, waiting for the author
        Finished,    // the last text was scanned to its end
    };
    // What the suggestion list shows when the engine knows none (the list is disabled then).
    static QString noSuggestion() { return QStringLiteral("(No Suggestion)"); }
    // The width of the object's Text field: no change may make a text longer.
    static constexpr int MaxTextLength = coursedata::PageObjectTextWidth;

    SpellScan(SpellWorkList entries, platform::SpellChecker& checker);

    // "Start" (also run at the end of each text): the next text, scanned to its first unknown
    // word; the state is Finished when no text is left.
    void start();
    // "Ignore": the scan goes on after the word.
    void ignore();
    // "Change": the word replaced by `replacement`, the entry marked changed, and the scan goes
    // on after the replacement. False (nothing changes) when the text would be longer than its
    // field.
    bool change(const QString& replacement);
    // "Add": the word (as the engine was asked about it) appended to the user's dictionary and
    // known from now on; the scan stays at the word. None when no word waits.
    std::optional<platform::UserWordAdded> addWordToDictionary();

    State state() const { return state_; }
    // The number of the current entry, from 1; 0 before "Start".
    int entryNumber() const { return entryNumber_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    const SpellEntry* currentEntry() const;
    const SpellWorkList& entries() const { return entries_; }

    // The text shown in the window, and the word the scan waits at (empty: none), as a range of
    // that text.
    QString text() const { return text_; }
    QString foundWord() const { return text_.mid(foundStart_, foundLength_); }
    int foundStart() const { return foundStart_; }
    int foundLength() const { return foundLength_; }
    // The engine's suggestions for the word in its order; noSuggestion() alone when it has none.
    QStringList suggestions() const { return suggestions_; }
    bool suggestionsEnabled() const { return suggestionsEnabled_; }
    // What "Change To" shows when the scan stops: the first suggestion, or the word itself.
    QString proposedChange() const;
    // A suggestion with the punctuation the word has at its ends put back, so that a change
    // keeps the word's comma or full stop ("wrld," to "world,").
    QString withWordsPunctuation(const QString& suggestion) const;

    // The word the engine is asked about: without leading and trailing punctuation and blanks.
    static QString wordToAsk(const QString& word);

private:
    // From the scan position to the next unknown word (true), or to
    // the end of the text (false).
    bool scanNextWords();
    // None when the word is correct, else the suggestions (empty:
    // the engine knows none).
    std::optional<QStringList> spellCheckWord(const QString& word) const;
    void scanOn();

    SpellWorkList entries_;
    platform::SpellChecker& checker_;
    State state_ = State::NotStarted;
    int entryNumber_ = 0;
    QString text_;
    int position_ = 0;
    int foundStart_ = 0;
    int foundLength_ = 0;
    QStringList suggestions_;
    bool suggestionsEnabled_ = false;
};

}  // namespace editor

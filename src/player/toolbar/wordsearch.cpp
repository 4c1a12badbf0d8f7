/*
 * Both entries read the combo box's current text and end in one call to the dictionary, handing
 * over the word trimmed.
 */
#include "player/toolbar/wordsearch.h"

#include <QComboBox>

#include "contracts/dictionary.h"
#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"

namespace player {

void WordSearch::search() {
    const QString text = box_.currentText();
    // The text is compared and stored untrimmed: "cat " and "cat" become two entries, though both
    // look up "cat".
    if (box_.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box_.addItem(text);
    dictionary_.showDictionary(text.trimmed());
}

void WordSearch::dictionaryButton() {
    const core::EditionSetup& e = core::appState().edition;
    if (!e.useBigDictionary && !e.frenchCourse) {
        dictionary_.showWordDictionary();
        return;
    }
    QString word;
    const QString text = box_.currentText().trimmed();
    if (core::currentEditionBehaviour().dictionaryButtonSearchesTypedWord && !text.isEmpty()) {
        box_.addItem(text);
        word = text;
    }
    // An empty word still opens the window.
    dictionary_.showDictionary(word);
}

}  // namespace player

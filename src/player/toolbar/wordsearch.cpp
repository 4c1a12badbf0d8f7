#include "player/toolbar/wordsearch.h"

#include <QComboBox>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "player/pagewindowservices.h"

namespace player {

void WordSearch::search(DictionaryLink* dictionary) {
    const QString text = box_.currentText();
    if (box_.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box_.addItem(text);
    if (dictionary != nullptr)
        dictionary->showDictionary(text.trimmed());
}

void WordSearch::dictionaryButton(DictionaryLink* dictionary) {
    const core::EditionSetup& e = core::appState().edition;
    if (!e.useBigDictionary && !e.frenchCourse) {
        if (dictionary != nullptr)
            dictionary->showWordDictionary();
        return;
    }
    QString word;
    const QString text = box_.currentText().trimmed();
    if (core::currentEditionBehaviour().dictionaryButtonSearchesTypedWord && !text.isEmpty()) {
        box_.addItem(text);
        word = text;
    }
    if (dictionary != nullptr)
        dictionary->showDictionary(word);
}

}  // namespace player

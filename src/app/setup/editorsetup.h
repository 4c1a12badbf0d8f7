#pragma once
#include "editor/dialogs/objectdialogs.h"
#include "editor/pageeditorservice.h"
#include "movies/movieobjectdialogs.h"
#include "speech/speechobjectdialogs.h"

namespace dictionary {
class DictionaryWindows;
}

namespace app {

struct ProgramCore;
class SpeechSetup;

// The page editor in the page window and the dialogs it opens: the object dialogs, the speech
// dialogs (recorder, sound script) and the film's and the role play's.
struct EditorSetup {
    EditorSetup(ProgramCore& core, SpeechSetup& speech, dictionary::DictionaryWindows& dictionary);

    editor::EditorObjectDialogs objectDialogs;  // the page editor's object dialogs
    speech::SpeechObjectDialogs speechDialogs;  // the speech dialogs the page editor opens
    movies::MovieObjectDialogs movieDialogs;    // the film's and the role play's
    editor::PageEditorService editor;           // the page editor in the page window
};

}  // namespace app

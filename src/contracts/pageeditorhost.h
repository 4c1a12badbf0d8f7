#pragma once
#include "contracts/authorcontrols.h"
#include "contracts/editedpage.h"
#include "contracts/editorpageaudio.h"
#include "contracts/pageview.h"

namespace contracts {

// The page window as the page editor that works in it sees it, one role each: the page and
// its objects, the view, the author's controls and the page's sounds. The page window builds
// it while it hands the editor its gestures; tests build it of fakes.
struct PageEditorHost {
    EditedPage& page;
    PageView& view;
    AuthorControls& controls;
    EditorPageAudio& sounds;
};

}  // namespace contracts

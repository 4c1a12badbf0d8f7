#pragma once

namespace contracts {
class AuthorControls;
class EditorPageAudio;
class PageView;
}  // namespace contracts

namespace editor {

// What the sound, link and message dialogs reach in the page window: of the author's controls
// the file chosen last (which one dialog hands to the next) and the page folder of the
// author's folder list, the view's scroll values, and the page audio, which lets go of its
// file. Their share of the editor's host.
struct DialogPage {
    contracts::AuthorControls& controls;
    contracts::PageView& view;
    contracts::EditorPageAudio& sounds;
};

}  // namespace editor

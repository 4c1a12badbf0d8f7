#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "contracts/neighbours.h"
#include "player/actions/pressstate.h"

namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core

namespace player {

class ObjectSounds;
class PageMessages;
class AnswerBoxes;
class PageRepaint;
class ClickWindow;
class WordLinePlayer;
struct PageContext;

// What an object click tells the press handling that called it.
enum ClickResult : qint16 {
    ClickGoOn = 0,      // done (or nothing to do): go on with the next object under the point
    ClickStopScan = 1,  // look at no further object; finish the press handling
    ClickEndPress = 2,  // end the press handling at once
};

// What a click hands its requests to.
struct ClickServices {
    ClickServices(const core::PathManager& pathManager, core::MessageBoxes& messageBoxes,
                  const contracts::Neighbours& neighbours)
        : paths(pathManager), messages(messageBoxes), windows(neighbours) {}

    const core::PathManager& paths;
    core::MessageBoxes& messages;
    // Films, Flash films, role plays, the dictionary (word lines of edition 19), the word
    // sounds, and in design mode the editor's duplicate.
    contracts::Neighbours windows;
    WordLinePlayer* wordLines = nullptr;  // word lines: their words pronounced in turn; none: silent
    // `Module1.EnsureCourseDisc`(style).
    std::function<int(int style)> ensureCourseDisc;
    // `Module1.GetShortMeaning` (the record number is not needed here).
    std::function<QString(const QString& word)> getShortMeaning;
};

// `FormMain.ClickOnObject`: what a left click does to one page object, by its type, the
// modifiers held (Shift, Ctrl and Alt, compared whole) and the mode: sounds and dialogue lines, word lines,
// recordings, films and Flash films, links, message popups, role plays, text boxes and check
// boxes, and in design mode the delete (Ctrl+Alt) and duplicate (Ctrl+Shift) gestures.
class ClickOnObject {
public:
    ClickOnObject(PageContext& context, PressState& press, ClickWindow& window, PageMessages& messages,
                  AnswerBoxes& answers, PageRepaint& page, ObjectSounds& audio, ClickServices services);

    // `index` names the object in `PageObjects`; (x, y) is the press point on the page surface.
    // A sound taken by a device that opens it in its own time marks the press
    // (`PressState::soundKeepsPageStill`, `FlagMediaPlayer`): no page drag then.
    ClickResult clickOnObject(int index, int x, int y, Qt::KeyboardModifiers modifiers);

private:
    std::optional<ClickResult> soundClick(int index, Qt::KeyboardModifiers modifiers, bool ctrl);
    ClickResult wordLineClick(int index);
    void recordClick(int index);
    ClickResult movieClick(int index, Qt::KeyboardModifiers modifiers);
    std::optional<ClickResult> linkClick(int index);
    ClickResult messageClick(int index);
    ClickResult messageTextClick(int index);
    ClickResult rolePlayClick(int index);
    void textBoxClick(int index, bool ctrl);
    void checkBoxClick(int index, Qt::KeyboardModifiers modifiers);
    ClickResult commonEnding(int x, int y);

    PageContext& context_;
    PressState& press_;
    ClickWindow& window_;
    PageMessages& messages_;
    AnswerBoxes& answers_;
    PageRepaint& page_;
    ObjectSounds& audio_;
    ClickServices services_;
};

}  // namespace player

#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

#include "contracts/neighbours.h"

class QAction;
class QMenu;

namespace contracts {
struct PronounceRequest;
}
namespace platform {
class ClipPlayer;
}

namespace player {

class PageAudioCore;
class PageRolePlay;
class ScriptLinePlayer;

// The "Sound Scripts" popup menu (`mnuSoundScript`) of a script line: "Play Main Voice",
// "Play My Voice", "Role Play This Item", "Pronounce Check", "Show Dictionary", the hidden
// "Copy" and "Paste", and the submenu "Save My Voice " with "Only This Item", "All This part"
// and "All Unit" (menu indexes 1 to 11). `FormMain.SetPopupMenuItems` chooses the items for
// the line; `FormMain.PopupMenuEvent` carries one out.
class ScriptLineMenu : public QObject {
    Q_OBJECT
public:
    // `windows`: the windows the menu opens (the sentence and pronunciation windows, the word
    // sounds, the dictionary, the folder chooser, the voice-command hub).
    ScriptLineMenu(PageAudioCore& core, ScriptLinePlayer& player, platform::ClipPlayer& clips,
                   PageRolePlay& rolePlay, const contracts::Neighbours& windows, QObject* parent = nullptr);
    ~ScriptLineMenu() override;

    QMenu& mnuSoundScript() { return *menu_; }
    // The item of that menu index (1 to 11); nullptr for any other.
    QAction* item(int index) const;

    // `FormMain.SetPopupMenuItems`(DictMode) for the line at `CurrentObjectIndex`: the tool bar's
    // choice of items (player/toolbar) put on this menu, with `CurrentSoundFile` and `AudioFrom`.
    void setPopupMenuItems(bool dictMode);
    // The learner's right press on the line at `index`: `CurrentObjectIndex`, the items, and the
    // menu opened (not waited for), centred on the point of the page surface; a line whose text
    // holds no meaning part ("//") opens the voice comparison window instead.
    void showFor(int index, const QPoint& surfacePoint);
    // The voice comparison window for the line at `index`, with its sound as stored.
    void compareVoice(int index);
    // `FormMain.PopupMenuEvent`(Index).
    void popupMenuEvent(int index);

private:
    void wordLineEvent(int index);
    void playMainVoice();
    void playMyVoice();
    void rolePlayThisItem();
    void pronounceCheck();
    void saveMyVoice(int index);
    void showPronunciationWindow(const contracts::PronounceRequest& request);
    QString modelSound() const;
    bool lineAvailable() const;

    PageAudioCore& core_;
    ScriptLinePlayer& player_;
    platform::ClipPlayer& clips_;
    PageRolePlay& rolePlay_;
    contracts::Neighbours windows_;
    std::unique_ptr<QMenu> menu_;
    QAction* items_[12] = {};
};

}  // namespace player

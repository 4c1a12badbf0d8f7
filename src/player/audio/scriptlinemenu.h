#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QMenu;

namespace player {

class ClipPlayer;
class DictionaryLink;
class FolderChooserLink;
class PageAudioCore;
class PageRolePlay;
class PronunciationLink;
class ScriptLinePlayer;
class SentenceWindowLink;
class VoiceCommandLink;
class WordPronunciationLink;
struct PronounceRequest;

// The windows the menu opens; any may be missing (the item then does nothing more).
struct ScriptLineMenuLinks {
    SentenceWindowLink* sentence = nullptr;      // `FormSR2`
    PronunciationLink* pronunciation = nullptr;  // `FormSentencePronounce3`
    WordPronunciationLink* words = nullptr;      // `Module1.PlayWordPronunciation`
    DictionaryLink* dictionary = nullptr;        // `FormVelmoraDic`
    FolderChooserLink* folders = nullptr;        // `FormChooseDir`
    VoiceCommandLink* voiceCommands = nullptr;   // `FormVoiceCommand`
};

// The "Sound Scripts" popup menu (`mnuSoundScript`) of a script line: "Play Main Voice",
// "Play My Voice", "Role Play This Item", "Pronounce Check", "Show Dictionary", the hidden
// "Copy" and "Paste", and the submenu "Save My Voice " with "Only This Item", "All This part"
// and "All Unit" (menu indexes 1 to 11). `FormMain.SetPopupMenuItems` chooses the items for
// the line; `FormMain.PopupMenuEvent` carries one out.
class ScriptLineMenu : public QObject {
    Q_OBJECT
public:
    ScriptLineMenu(PageAudioCore& core, ScriptLinePlayer& player, ClipPlayer& clips, PageRolePlay& rolePlay,
                   QObject* parent = nullptr);
    ~ScriptLineMenu() override;

    void setLinks(const ScriptLineMenuLinks& links) { links_ = links; }

    QMenu& mnuSoundScript() { return *menu_; }
    // The item of that menu index (1 to 11); nullptr for any other.
    QAction* item(int index) const;

    // `FormMain.SetPopupMenuItems`(DictMode) for the line at `CurrentObjectIndex`: the tool bar's
    // choice of items (player/toolbar) put on this menu, with `CurrentSoundFile` and `AudioFrom`.
    void setPopupMenuItems(bool dictMode);
    // The learner's right press on the line at `index`: `CurrentObjectIndex`, the items, and the
    // menu opened (not waited for) at the point of the page window.
    void showFor(int index, const QPoint& windowPoint);
    // `FormMain.PopupMenuEvent`(Index).
    void popupMenuEvent(int index);

private:
    void wordLineEvent(int index);
    void playMainVoice();
    void playMyVoice();
    void rolePlayThisItem();
    void pronounceCheck();
    void saveMyVoice(int index);
    void showPronunciationWindow(const PronounceRequest& request);
    QString modelSound() const;
    bool lineAvailable() const;

    PageAudioCore& core_;
    ScriptLinePlayer& player_;
    ClipPlayer& clips_;
    PageRolePlay& rolePlay_;
    ScriptLineMenuLinks links_;
    std::unique_ptr<QMenu> menu_;
    QAction* items_[12] = {};
};

}  // namespace player

/*
 * Turns calls on the player's window, audio, neighbour and hover interfaces into short lines of
 * text in a Log that the test owns. The fakes hold a reference to that Log, so it has to be made
 * before them and outlive them. Some public fields are set by the test to steer an answer, such as
 * checkDown or takesMedia; others are written by a fake for the test to read, such as labelAt or
 * pageKeptStill. Some methods leave no line, so a missing line proves nothing about those. A word
 * sound stays pending until the test calls finishWord.
 */
#pragma once
#include <QFileInfo>
#include <QStringList>

#include "player/actions/clickwindow.h"
#include "player/actions/hoverwindow.h"
#include "player/actions/pagemessages.h"
#include "player/answers/answerboxes.h"
#include "player/audio/objectsounds.h"
#include "player/display/pagerepaint.h"
#include "player/display/pagescroll.h"
#include "support/fakeneighbours.h"
#include "support/modifiernames.h"

// Fakes of the page window and its neighbours for the object actions: each records what it is
// asked, in one shared list, so a test sees the order of everything a click or a hover did.
namespace actionsfakes {

// The file name of a path text ("\" or "/" separated).
inline QString fileNameOf(QString path) {
    // QFileInfo takes "\" for a separator on Windows alone, so the text is turned to "/" first:
    // "Media\a.wav" gives "a.wav". The path comes by value, so the caller's text keeps its form.
    // Logging the name alone keeps expected lines free of the test's folder.
    return QFileInfo(path.replace(u'\\', u'/')).fileName();
}

// Nothing here empties the list: a test that checks two steps apart has to clear calls between
// them.
struct Log {
    QStringList calls;
    void add(const QString& call) { calls << call; }
};

// One object serves four interfaces, so calls that reach it through different ones still share the
// same log and the same textOpen.
class FakeClickWindow : public player::ClickWindow,
                        public player::PageMessages,
                        public player::AnswerBoxes,
                        public player::PageRepaint {
public:
    explicit FakeClickWindow(Log& log) : log_(log) {}
    void showPressedLook(int index) override { log_.add(QStringLiteral("pressed %1").arg(index)); }
    void repaintPage() override { log_.add(QStringLiteral("repaint")); }
    // This call and showBackBuffer leave no line, so expected lists need not name them and cannot
    // prove them either.
    void printObjects2PictureBox() override {}
    void showBackBuffer() override {}
    // Hands out the member itself, so what is drawn there stays in backBuffer. It is a null image
    // until a test assigns one.
    QImage& pictureTemp() override { return backBuffer; }
    // The flag is written as a number: code "A", 2, 3 and true give "navigate A 2 3 1".
    void setCurrentUnitLessonPartAndPage(const QString& code, int h, int v, bool add2Stack) override {
        log_.add(QStringLiteral("navigate %1 %2 %3 %4").arg(code).arg(h).arg(v).arg(add2Stack));
    }
    void setText1(const QString& text) override { log_.add(QStringLiteral("text1 ") + text); }
    void showMeaning(const QString& caption) override { log_.add(QStringLiteral("meaning ") + caption); }
    void setHourglass(bool on) override { log_.add(QStringLiteral("hourglass %1").arg(on)); }
    bool checkAnswersDown() const override { return checkDown; }
    void textBoxmakeActive(int index) override { log_.add(QStringLiteral("textBox %1").arg(index)); }
    void setCheckBoxToObject(int index) override { log_.add(QStringLiteral("checkBox %1").arg(index)); }
    void activeCheckBox() override { log_.add(QStringLiteral("activeCheckBox")); }
    QString correctAnswerOf(int) override { return {}; }
    void showMessagePicture(const QImage&, bool translucent) override {
        log_.add(QStringLiteral("messagePicture %1").arg(translucent));
    }
    // Showing and closing keep textOpen in step, so messageTextOpen answers according to the calls
    // made so far; a test may also set it beforehand.
    void showMessageText(const QString& text) override {
        log_.add(QStringLiteral("messageText ") + text);
        textOpen = true;
    }
    void closeMessageText() override {
        log_.add(QStringLiteral("closeMessageText"));
        textOpen = false;
    }
    bool messageTextOpen() const override { return textOpen; }

    bool checkDown = false;
    bool textOpen = false;
    QImage backBuffer;

private:
    Log& log_;
};

class FakeAudio : public player::ObjectSounds {
public:
    explicit FakeAudio(Log& log) : log_(log) {}
    void stopPageAudio() override { log_.add(QStringLiteral("stopAudio")); }
    void closePageAudio() override { log_.add(QStringLiteral("closeAudio")); }
    // "sound index", the modifiers (modifierNames), " anew" when the object was not the sound clicked last, "
    // unplayed" when the audio is only to stop and mark. A device that takes the sound (`takesMedia`) keeps
    // the page still and ends the press once the sound is open (`barShown`); otherwise the press is the
    // page's.
    player::SoundClickOutcome clickSound(const player::SoundClick& click) override {
        log_.add(QStringLiteral("sound %1%2%3%4")
                     .arg(click.index)
                     .arg(modifierNames(click.modifiers))
                     .arg(click.pressedAnew ? " anew" : "")
                     .arg(click.play ? "" : " unplayed"));
        // Tested before takesMedia: an unplayed click gets the default outcome even from a device
        // that would take the sound.
        if (!click.play)
            return {};
        if (!takesMedia)
            return {false, player::SoundClickEnd::CommonEnding};
        // barShown matters in this branch alone, once takesMedia is set.
        return {true, barShown ? player::SoundClickEnd::StopScan : player::SoundClickEnd::GoOn};
    }
    void playRecording(const QString& path) override {
        log_.add(QStringLiteral("recording ") + fileNameOf(path));
    }
    // The callback is kept, not called, so the test decides when the word ends. A second word
    // started before finishWord replaces the first callback, which then does not run.
    void playWordSound(const QString& path, std::function<void()> finished) override {
        log_.add(QStringLiteral("word ") + fileNameOf(path));
        pendingWord = std::move(finished);
    }
    void playSoundAsync(const QString& path) override {
        log_.add(QStringLiteral("async ") + fileNameOf(path));
    }
    void stopForRolePlay() override { log_.add(QStringLiteral("stopForRolePlay")); }

    // Ends the word sound that plays.
    void finishWord() {
        // The callback is moved out and the field cleared before the call, because the callback
        // may start another word and store a new one. Clearing afterwards would lose that. With
        // nothing pending the call does nothing.
        auto done = std::move(pendingWord);
        pendingWord = nullptr;
        if (done)
            done();
    }

    bool takesMedia = false;
    bool barShown = true;
    std::function<void()> pendingWord;

private:
    Log& log_;
};

class FakeLinks : public testsupport::FakeNeighbours {
public:
    explicit FakeLinks(Log& log) : log_(log) {}
    void playMovie(const QString& moviePath, const QString& subtitleFile, bool newerPlayer) override {
        // Both texts go in through one arg call, so a "%2" inside the movie's name is not taken
        // for a placeholder. The subtitle text is logged as given, not cut to its file name.
        log_.add(QStringLiteral("movie %1 %2 %3").arg(fileNameOf(moviePath), subtitleFile).arg(newerPlayer));
    }
    void showFlashPlayer(const QString& flashPath) override {
        log_.add(QStringLiteral("flash ") + fileNameOf(flashPath));
    }
    // Logs how many role objects came, not which, and answers with a default choice.
    contracts::RolePlayChoice startRolePlay(const contracts::RolePlayRequest& request) override {
        log_.add(QStringLiteral("rolePlay %1 %2 %3 lines %4")
                     .arg(request.rolePlayType)
                     .arg(request.definition)
                     .arg(request.selectedRole)
                     .arg(request.roleObjects.size()));
        return {};
    }
    void showDictionary(const QString& word) override { log_.add(QStringLiteral("dictionary ") + word); }
    void copyandPasteControl() override { log_.add(QStringLiteral("duplicate")); }
    QString playWordPronunciation(const QString& word, bool play) override {
        log_.add(QStringLiteral("pronounce %1 %2").arg(word).arg(play));
        return {};
    }
    // What the last press told the editor after the search: a sound keeps the page still.
    bool pagePointerEvent(const contracts::PagePointerEvent& event) override {
        // Other kinds of event leave the field as it was, so it keeps the value of the latest
        // PressEnd.
        if (event.kind == contracts::PagePointerEvent::Kind::PressEnd)
            pageKeptStill = event.mediaPlayerTookSound;
        return false;
    }

    // Empty means no press has ended yet, which differs from false, a press that ended without a
    // player taking the sound.
    std::optional<bool> pageKeptStill;

private:
    Log& log_;
};

class FakeHoverWindow : public player::HoverWindow,
                        public player::PageMessages,
                        public player::AnswerBoxes,
                        public player::PageScroll {
public:
    explicit FakeHoverWindow(Log& log) : log_(log) {}
    void drawOutline(const coursedata::PageObject& object, const QColor& colour) override {
        // The object is told by its left edge, the colour as "#rrggbb" without its alpha.
        log_.add(QStringLiteral("outline %1 %2").arg(object.left).arg(colour.name()));
    }
    void drawOnSurface(const coursedata::PageObject& object) override {
        // Works on a copy, as remove changes the text in place. The null characters go first:
        // trimmed stops at them and would leave spaces that stand before them.
        log_.add(QStringLiteral("draw ") + QString(object.picID).remove(QChar(0)).trimmed());
    }
    // The test chooses by name, with regard to case: "Strip1" has 4 frames, "strip1" has 1.
    int frameCount(const QString&, const QString& picMove) override {
        return picMove.startsWith(u"Strip") ? 4 : 1;
    }
    void startFilmStrip(const coursedata::PageObject& object) override {
        log_.add(QStringLiteral("filmStrip ") + object.picMove);
    }
    void stopFilmStrip() override { log_.add(QStringLiteral("stopFilmStrip")); }
    void setLabelFont(const player::LabelFont& font) override {
        labelFont = font;
        log_.add(QStringLiteral("font %1 %2 %3").arg(font.family).arg(font.pointSize).arg(font.bold));
    }
    // Changes the family alone; size and bold stay from the last setLabelFont.
    void setLabelFontFamily(const QString& family) override {
        labelFont.family = family;
        log_.add(QStringLiteral("fontFamily ") + family);
    }
    void setLabelCaption(const QString& caption) override {
        labelCaption_ = caption;
        log_.add(QStringLiteral("caption ") + caption);
    }
    QString labelCaption() const override { return labelCaption_; }
    void setLabelAlignment(Qt::Alignment alignment) override {
        // Compares the whole value, so AlignRight combined with a vertical flag is logged as
        // "alignLeft".
        log_.add(alignment == Qt::AlignRight ? QStringLiteral("alignRight") : QStringLiteral("alignLeft"));
    }
    // The size does not follow caption or font, so expected positions can be worked out by hand.
    QSize labelSize() const override { return label; }
    void moveLabel(int x, int y) override {
        labelAt = {x, y};
        log_.add(QStringLiteral("move %1 %2").arg(x).arg(y));
    }
    void setLabelVisible(bool visible) override {
        labelVisible = visible;
        log_.add(visible ? QStringLiteral("showLabel") : QStringLiteral("hideLabel"));
    }
    void setLabelMeaning2(const QString& text) override { log_.add(QStringLiteral("meaning2 ") + text); }
    void showLabelMeaning2() override { log_.add(QStringLiteral("showMeaning2")); }
    void showMessagePicture(const QImage&, bool) override { log_.add(QStringLiteral("messagePopup")); }
    void showMessageText(const QString&) override {}
    void closeMessageText() override {}
    bool messageTextOpen() const override { return false; }
    void textBoxmakeActive(int) override {}
    void setCheckBoxToObject(int) override {}
    void activeCheckBox() override {}
    // Fixed sizes for such sums: the default label, 80 wide, reaches the right edge of this
    // surface at x = 520.
    int surfaceWidth() const override { return 600; }
    int measureWidth() const override { return 340; }
    QPoint scrollPosition() const override { return {hScroll, vScroll}; }
    int viewHeight() const override { return 400; }
    int hScrollBarHeight() const override { return 17; }
    // Leaves no line and sets no limits; the value comes back through scrollPosition.
    void setVScrollValue(int value) override { vScroll = value; }
    bool checkAnswersDown() const override { return checkDown; }
    bool translateDown() const override { return translate; }
    // Derived from the same flag as translateDown, so the two answers cannot disagree.
    int translateValue() const override { return translate ? 1 : 0; }
    QString correctAnswerOf(int index) override {
        log_.add(QStringLiteral("correctAnswerOf %1").arg(index));
        // The same text for any index; the logged line tells which object was asked about.
        return QStringLiteral("went/gone/");
    }

    QSize label{80, 20};
    QPoint labelAt;
    bool labelVisible = false;
    player::LabelFont labelFont;
    int hScroll = 0;
    int vScroll = 0;
    bool checkDown = false;
    bool translate = false;

private:
    Log& log_;
    QString labelCaption_;
};

}  // namespace actionsfakes

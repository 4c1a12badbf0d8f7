/*
 * Carries out the action of a press on one page object and tells the caller how the click goes on.
 * clickOnObject filters the press, then picks a handler by object type. A handler that gives a
 * result ends the click with it; without one, commonEnding marks the press as taken and records
 * its point. Handlers pass data on through PressState and the page context's currentObject and
 * lastMouseButton as well as through arguments, so these are set before the calls that follow
 * them.
 */
#include "player/actions/clickonobject.h"

#include <QFileInfo>

#include "contracts/neighbours.h"
#include "core/editions/editionbehaviour.h"
#include "core/paths/pathmanager.h"
#include "core/startup/startupreports.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/files/winpath.h"
#include "platform/text/texttrim.h"
#include "player/actions/clickwindow.h"
#include "player/actions/objectfilenames.h"
#include "player/actions/pagemessages.h"
#include "player/actions/pressstate.h"
#include "player/actions/wordlineplayer.h"
#include "player/answers/answerboxes.h"
#include "player/audio/dialoguelines.h"
#include "player/audio/objectsounds.h"
#include "player/display/pagerepaint.h"
#include "player/pagecontext.h"

namespace player {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

// A word line's words as one phrase: "*" joins them.
QString wordPhrase(const PageObject& object) {
    // The inner QString is a copy, since replace changes its string in place and the page's object
    // must stay as it is. "look*up" gives "look up".
    return coursedata::trimmedFieldText(QString(object.picID).replace(u'*', u' '));
}

}  // namespace

ClickOnObject::ClickOnObject(PageContext& context, PressState& press, ClickWindow& window,
                             PageMessages& messages, AnswerBoxes& answers, PageRepaint& page,
                             ObjectSounds& audio, ClickServices services)
    : context_(context),
      press_(press),
      window_(window),
      messages_(messages),
      answers_(answers),
      page_(page),
      audio_(audio),
      services_(std::move(services)) {
}

ClickResult ClickOnObject::clickOnObject(int index, int x, int y, Qt::KeyboardModifiers modifiers) {
    // An index outside the list, such as -1 for no object, goes on without touching the press
    // state. The cast to int keeps the comparison signed.
    if (index < 0 || index >= static_cast<int>(context_.document.objects().size()))
        return ClickGoOn;
    const PageObject& object = context_.document.at(index);

    // The modifiers must match exactly: Ctrl+Alt+Shift is not this gesture. The lock serves as the
    // deletion mark for deleteLockedObjects. Afterwards `object` and `index` may no longer refer
    // to the same element, so the press ends at once.
    if (core::appState().modes.designMode && modifiers == (Qt::ControlModifier | Qt::AltModifier)) {
        context_.document.changeObject(index, [](PageObject& deleted) { deleted.lock = true; });
        context_.document.deleteLockedObjects();
        return ClickEndPress;
    }
    if (core::appState().modes.designMode && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // copyandPasteControl takes no argument, so the object is put in currentObject before the
        // call.
        context_.currentObject = object;
        services_.windows.editor.copyandPasteControl();
        return ClickEndPress;
    }
    // Tested after the two design-mode gestures, so that an author can still delete or copy an
    // object marked invisible.
    if (object.isMarkedInvisible(core::appState().edition.filterContent))
        return ClickGoOn;

    // True for Ctrl alone. Ctrl+Shift outside design mode leaves it false, and a movie or link
    // then acts as on a click without Ctrl.
    const bool ctrl = modifiers == Qt::ControlModifier;
    // Stays empty for types whose handler returns void, for types without a case and for the Ctrl
    // clicks skipped below; all of these take the common ending.
    std::optional<ClickResult> result;
    switch (static_cast<T>(object.type)) {
        case T::Sound:
        case T::SoundHL: result = soundClick(index, modifiers, ctrl); break;
        case T::Record: recordClick(index); break;
        case T::Movie:
            if (!ctrl)
                result = movieClick(index, modifiers);
            break;
        case T::HyperLink:
        case T::HLI:
            if (!ctrl)
                result = linkClick(index);
            break;
        case T::Memo: page_.showPressedLook(index); break;
        case T::Message:
            page_.showPressedLook(index);
            if (!ctrl)
                result = messageClick(index);
            break;
        case T::MessageText:
            page_.showPressedLook(index);
            if (!ctrl)
                result = messageTextClick(index);
            break;
        case T::RolePlay:
            if (!ctrl)
                result = rolePlayClick(index);
            break;
        case T::TextBox: textBoxClick(index, ctrl); break;
        case T::CheckBox: checkBoxClick(index, modifiers); break;
        default: break;
    }
    return result ? *result : commonEnding(x, y);
}

// `ObjectClickTaken`, the press point, result 0.
ClickResult ClickOnObject::commonEnding(int x, int y) {
    press_.objectClickTaken = true;
    press_.pressPointX = x;
    press_.pressPointY = y;
    return ClickGoOn;
}

// Sound (0) and Sound HL (12): the page audio takes the press in one call and says how the
// click ends; a word line without Ctrl has its own action after the audio stopped. Nothing
// means the common ending.
std::optional<ClickResult> ClickOnObject::soundClick(int index, Qt::KeyboardModifiers modifiers, bool ctrl) {
    if (services_.ensureCourseDisc)
        services_.ensureCourseDisc(1);
    // A word line still being played is cancelled before the new sound starts, even when the same
    // line was clicked again.
    if (services_.wordLines != nullptr)
        services_.wordLines->cancel();
    // The third value tells the audio whether this is another object than the last one, so it must
    // be worked out before lastClickedSoundObject changes below. The fourth is false for a word
    // line that has its own action.
    const bool wordLineAction = isWordLine(context_.document.objects()[index]) && !ctrl;
    const SoundClickOutcome outcome =
        audio_.clickSound({index, modifiers, index != press_.lastClickedSoundObject, !wordLineAction});
    if (wordLineAction)
        return wordLineClick(index);

    press_.lastClickedSoundObject = index;
    if (outcome.keepsPageStill)
        press_.soundKeepsPageStill = true;
    // Tests the stored flag, not this outcome: it is set here but not cleared here, so one left by
    // an earlier click counts too. Clearing objectClickTaken lasts for StopScan and GoOn;
    // CommonEnding leads to commonEnding, which sets it again.
    if (press_.soundKeepsPageStill)
        press_.objectClickTaken = false;
    switch (outcome.end) {
        case SoundClickEnd::CommonEnding: page_.showPressedLook(index); return std::nullopt;
        case SoundClickEnd::StopScan: page_.showPressedLook(index); return ClickStopScan;
        case SoundClickEnd::GoOn: break;
    }
    return ClickGoOn;
}

// A word line without Ctrl: the dictionary, its meaning or its words' sounds, by edition. The
// dictionary goes by the edition of the book's content.
ClickResult ClickOnObject::wordLineClick(int index) {
    const PageObject& object = context_.document.at(index);
    // The book's edition is asked first; when it opens the dictionary, the current edition's
    // choice below is not consulted.
    if (core::bookEditionBehaviour().wordLinesOpenDictionary) {
        services_.windows.dictionary.showDictionary(wordPhrase(object));
        return ClickEndPress;
    }
    switch (core::currentEditionBehaviour().wordLineClick) {
        case core::WordLineClick::WordSoundInDesignMode:
            if (core::appState().modes.designMode) {
                const QString path =
                    services_.paths.filePath(coursedata::trimmedFieldText(object.picID),
                                             {.courseData = true, .mode = core::PathManager::BookSounds});
                audio_.playSoundAsync(platform::resolvePath(path));
            }
            break;
        case core::WordLineClick::WordPronunciation:
            // The "//" marks are taken out of the text before it is spoken: "a//b" becomes "ab".
            services_.windows.wordSounds.playWordPronunciation(
                coursedata::fieldText(object.text).remove(QStringLiteral("//")), true);
            break;
        case core::WordLineClick::MeaningAndWordSounds:
            // The meaning is looked up for the whole phrase, the sounds for the separate words:
            // "look*up" gives the phrase "look up" and the list "look", "up". Either service may
            // be unset, and the other still runs.
            if (services_.getShortMeaning)
                window_.showMeaning(services_.getShortMeaning(wordPhrase(object)));
            if (services_.wordLines != nullptr)
                services_.wordLines->play(coursedata::trimmedFieldText(object.picID).split(u'*'));
            break;
    }
    return ClickEndPress;
}

// A learner's recording: the object's text names it.
void ClickOnObject::recordClick(int index) {
    const PageObject& object = context_.document.objects()[index];
    const QString path =
        services_.paths.filePath(coursedata::trimmedFieldText(object.text) + QStringLiteral(".wav"),
                                 {.mode = core::PathManager::LearnerSounds});
    const QString native = platform::resolvePath(path);
    // A folder of that name counts as missing too. The error does not stop the click: the pressed
    // look and the common ending follow in both cases.
    if (native.isEmpty() || !QFileInfo(native).isFile()) {
        core::reportStartupError(services_.messages, core::startuperror::FileMissing, QString());
    } else {
        context_.lastMouseButton = Qt::LeftButton;
        audio_.playRecording(native);
    }
    page_.showPressedLook(index);
}

// Reached for anything but Ctrl alone, so the last argument of playMovie is true for Shift, Alt or
// a combination and false for a plain click.
ClickResult ClickOnObject::movieClick(int index, Qt::KeyboardModifiers modifiers) {
    const PageObject& object = context_.document.objects()[index];
    context_.lastMouseButton = Qt::LeftButton;
    // The audio stops before the names are checked, so it falls silent even when no movie is
    // played.
    audio_.stopPageAudio();
    const QString subtitle = coursedata::subtitleFileName(object);
    const std::optional<QString> movie =
        moviePath(services_.paths, coursedata::trimmedFieldText(object.text));
    // An empty subtitle is accepted and the movie plays without one; a subtitle that is not a
    // plain file name refuses the whole movie.
    if (!movie || (!subtitle.isEmpty() && !isPlainFileName(subtitle)))
        return ClickEndPress;
    window_.setHourglass(true);
    services_.windows.movies.playMovie(*movie, subtitle, modifiers != Qt::NoModifier);
    window_.setHourglass(false);
    return ClickEndPress;
}

// HyperLink (9) and H L I (13); nothing means the common ending.
std::optional<ClickResult> ClickOnObject::linkClick(int index) {
    const PageObject& object = context_.document.objects()[index];
    const QString text = coursedata::fieldText(object.text);
    const QString target = platform::trimSpaces(text);
    // Text of spaces alone, or with a NUL as its first character, counts as no target. The second
    // test looks at the raw field, whose later characters may be leftovers.
    if (target.isEmpty() || object.text.startsWith(QChar(0)))
        return std::nullopt;
    window_.setText1(text);
    // The ending is compared with regard to case, so "intro.swf" matches and "INTRO.SWF" is
    // treated as a page target. Outside design mode both are page targets.
    if (core::appState().modes.designMode && target.endsWith(QStringLiteral("swf"))) {
        const std::optional<QString> flash = flashPath(services_.paths, target);
        if (flash)
            services_.windows.movies.showFlashPlayer(*flash);
        return std::nullopt;
    }
    page_.showPressedLook(index);
    // The scroll position is read out before the page changes, because `object` refers into the
    // list of the page being left.
    const QPoint scroll = coursedata::linkTargetScroll(object);
    window_.setCurrentUnitLessonPartAndPage(target, scroll.x(), scroll.y(), true);
    return ClickEndPress;
}

ClickResult ClickOnObject::messageClick(int index) {
    const PageObject& object = context_.document.objects()[index];
    messages_.showMessagePicture(
        loadMessagePicture(services_.paths, coursedata::trimmedFieldText(object.text)), object.solid != 0);
    return ClickEndPress;
}

// The text popup is a toggle: a click on any Message Text object closes an open one.
ClickResult ClickOnObject::messageTextClick(int index) {
    // With a popup open, a click on another Message Text object just closes it; a second click is
    // needed to show that object's text.
    if (messages_.messageTextOpen()) {
        messages_.closeMessageText();
        return ClickEndPress;
    }
    const QString text = coursedata::trimmedFieldText(context_.document.objects()[index].text);
    // Replaces the text alone; the other fields of currentObject keep what an earlier click put
    // there.
    context_.currentObject.text = text;
    messages_.showMessageText(text);
    return ClickEndPress;
}

ClickResult ClickOnObject::rolePlayClick(int index) {
    // A copy rather than a reference, so it stays valid whatever stopping the audio does to the
    // object list.
    const PageObject object = context_.document.objects()[index];
    // `RolePlayRunning` is the page audio's: the walk sets it when the start window begins it.
    audio_.stopForRolePlay();
    context_.currentObject.text = object.text;
    contracts::RolePlayRequest request;
    request.definition = object.text;
    request.selectedRole = object.backColor;
    switch (coursedata::rolePlayType(object)) {
        case 0: request.rolePlayType = 0; break;
        case 1: {
            request.rolePlayType = 1;
            // The sound name is the part before the first colon: "talk1:A:B" gives "talk1". The
            // Sound HL objects whose picID equals it in any case become the role's lines, in page
            // order.
            const QString sound = coursedata::trimmedFieldText(object.text.section(u':', 0, 0));
            for (const PageObject& line : context_.document.objects()) {
                if (line.isType(T::SoundHL) &&
                    coursedata::trimmedFieldText(line.picID).compare(sound, Qt::CaseInsensitive) == 0)
                    request.roleObjects.push_back(line);
            }
            break;
        }
        // For other types the audio has already stopped and currentObject.text has changed, but no
        // role play starts.
        default: return ClickEndPress;
    }
    services_.windows.rolePlay.startRolePlay(request);
    return ClickEndPress;
}

// The learner cannot type while the correct answers are shown; an author without Ctrl can.
void ClickOnObject::textBoxClick(int index, bool ctrl) {
    // While the answers are not shown, neither Ctrl nor the mode matters and the box becomes
    // active. After this early return the click still takes the common ending.
    if (window_.checkAnswersDown() && (ctrl || !core::appState().modes.designMode))
        return;
    answers_.textBoxmakeActive(index);
}

// Outside design mode a click ticks; in design mode only Shift+click does.
void ClickOnObject::checkBoxClick(int index, Qt::KeyboardModifiers modifiers) {
    // Design mode does not ask whether the answers are shown; outside it the modifiers are not
    // looked at.
    if (core::appState().modes.designMode ? modifiers != Qt::ShiftModifier : window_.checkAnswersDown())
        return;
    press_.currentObjectIndex = index;
    answers_.setCheckBoxToObject(index);
    // Copied after setCheckBoxToObject, so that currentObject holds the object as that call left
    // it. The index is tested again in case the list has become shorter.
    if (index < static_cast<int>(context_.document.objects().size()))
        context_.currentObject = context_.document.objects()[index];
    answers_.activeCheckBox();
}

}  // namespace player

/*
 * Gives a page object feedback while the pointer is over it and takes it back when the pointer
 * moves on. mouseOver first undoes the old object's feedback through leave, then shows the new
 * one's through enter; the caller's index variable carries the state between calls. Pictures and
 * outlines go straight onto the page surface, so leaving draws over them. The captions share one
 * label, which must get its caption before it is placed, because its place depends on its size. A
 * dialogue line takes its meaning from the word lookup or from its own text.
 */
#include "player/actions/mouseover.h"

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/text/texttrim.h"
#include "player/actions/hoverwindow.h"
#include "player/actions/meaningtexts.h"
#include "player/actions/pagemessages.h"
#include "player/answers/answerboxes.h"
#include "player/audio/dialoguelines.h"
#include "player/display/pagescroll.h"
#include "player/pagecontext.h"

namespace player {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

// The objects whose hover picture (PicMove) shows while the pointer is over them.
bool hasHoverPicture(const PageObject& object) {
    return coursedata::isIconType(object.type) && !coursedata::hoverPictureName(object).isEmpty();
}

// A MessageText object takes part in the hover only when its solid field is not 0; its text then
// appears in the label.
bool isMessageLink(const PageObject& object) {
    return object.isType(T::MessageText) && object.solid != 0;
}

// A copy of the object showing another of its pictures.
PageObject withPicture(const PageObject& object, const QString& picture) {
    PageObject copy = object;
    copy.picID = picture;
    return copy;
}

// Takes off one CR LF pair at most: a caption that ends in two keeps the first.
QString withoutTrailingLineBreak(QString caption) {
    if (caption.endsWith(QStringLiteral("\r\n")))
        caption.chop(2);
    return caption;
}

}  // namespace

MouseOver::MouseOver(const PageContext& context, HoverWindow& window, PageMessages& messages,
                     AnswerBoxes& answers, const PageScroll& scroll, HoverServices services)
    : context_(context),
      window_(window),
      messages_(messages),
      answers_(answers),
      scroll_(scroll),
      services_(std::move(services)) {
}

// Guards every access to the object list made from mouseOver, as a remembered index can lie
// outside the current list and -1 stands for no object.
bool MouseOver::valid(int index) const {
    return index >= 0 && index < static_cast<int>(context_.document.objects().size());
}

void MouseOver::mouseOver(int index, int& oldIndex, Qt::KeyboardModifiers modifiers) {
    // Leaving comes before entering because both use the same label: the other way round, leave
    // could hide the caption that enter has just shown.
    if (oldIndex >= 0 && oldIndex != index && valid(oldIndex))
        leave(oldIndex);
    // Further moves over the same object end here, so a running film strip is not started afresh
    // and the label is not set again.
    if (oldIndex == index)
        return;
    // The modifiers are compared whole: Shift together with Ctrl matches neither branch.
    if (modifiers == Qt::NoModifier) {
        if (!valid(index))
            return;
        enter(index);
    } else if (modifiers == Qt::ShiftModifier && core::appState().modes.designMode) {
        if (!valid(index))
            return;
        window_.setLabelCaption(designInformation(index, context_.document.objects()[index]));
        placeLabel(index);
        window_.setLabelAlignment(Qt::AlignLeft);
        window_.setLabelVisible(true);
    }
    // Other key combinations get here too: the object then counts as hovered though nothing was
    // shown, and releasing the keys over it shows nothing as long as oldIndex stays the same.
    oldIndex = index;
}

// Does not go through leave, which would read whatever record now stands at the old index and draw
// it onto the new page. Only the film strip and the label, which outlast the change of objects,
// are stopped and hidden.
void MouseOver::pageObjectsReplaced(int& hoveredIndex) {
    if (hoveredIndex < 0)
        return;
    window_.stopFilmStrip();
    window_.setLabelVisible(false);
    hoveredIndex = -1;
}

// Table 1: the feedback of the object the pointer leaves is taken back.
void MouseOver::leave(int index) {
    const PageObject& object = context_.document.objects()[index];
    switch (static_cast<T>(object.type)) {
        case T::HyperLink:
            if (core::appState().modes.designMode)
                window_.drawOutline(object, Black);
            break;
        case T::SoundHL:
            if (core::appState().modes.designMode)
                window_.drawOutline(object, Black);
            if (isDialogueLine(object))
                window_.setLabelVisible(false);
            break;
        case T::TextBox:
        case T::CheckBox:
        case T::ShapeTip: window_.setLabelVisible(false); break;
        default:
            if (hasHoverPicture(object)) {
                // The strip stops before the normal picture is drawn, or a later tick would paint
                // a frame over it.
                window_.stopFilmStrip();
                window_.drawOnSurface(object);
            }
            if (isMessageLink(object))
                window_.setLabelVisible(false);
            break;
    }
}

// Table 2: the feedback of the object the pointer enters (no key held).
void MouseOver::enter(int index) {
    const PageObject& object = context_.document.objects()[index];
    switch (static_cast<T>(object.type)) {
        case T::HyperLink:
            if (core::appState().modes.designMode)
                window_.drawOutline(object, Red);
            break;
        case T::SoundHL:
            if (core::appState().edition.courseVersion != 2)
                break;
            if (core::appState().modes.designMode)
                window_.drawOutline(object, Red);
            if (isDialogueLine(object))
                dialogueLineMeaning(index);
            break;
        case T::TextBox:
            // The correct answer shows only while the Check Answers button is down; otherwise a
            // text box gives no feedback.
            if (window_.checkAnswersDown()) {
                setLabelFontForTexts();
                showLabel(index, answers_.correctAnswerOf(index));
            }
            break;
        case T::CheckBox: {
            const QString text = coursedata::fieldText(object.text);
            const qsizetype colon = text.indexOf(u':');
            // The label gets what follows the first colon: "a: b: c" shows "b: c". A text without
            // a colon shows no label.
            if (colon >= 0) {
                setLabelFontForTexts();
                showLabel(index, platform::trimSpaces(text.mid(colon + 1)));
            }
            break;
        }
        case T::ShapeTip:
            setLabelFontForTexts();
            showLabel(index, coursedata::trimmedFieldText(object.text));
            break;
        default:
            // Two separate tests, not a choice: an object that passes both gets its hover picture
            // and its label.
            if (hasHoverPicture(object))
                enterHoverPicture(index);
            if (isMessageLink(object)) {
                setLabelFontForTexts();
                showLabel(index, coursedata::trimmedFieldText(object.text));
            }
            break;
    }
}

// The hover picture: one still picture, or a film strip of frames stacked in PicMove; a
// Message object with "Active By Mouse move" opens its picture popup too.
void MouseOver::enterHoverPicture(int index) {
    const PageObject& object = context_.document.objects()[index];
    const QString hover = coursedata::hoverPictureName(object);
    // Counts 0 (a picture is missing) and 1 are drawn as a still picture; a film strip needs at
    // least 2 frames.
    if (window_.frameCount(coursedata::trimmedFieldText(object.picID), hover) < 2)
        window_.drawOnSurface(withPicture(object, object.picMove));
    else
        window_.startFilmStrip(object);
    if (object.isType(T::Message) && coursedata::messageActiveByMouseMove(object) &&
        services_.loadMessagePicture)
        messages_.showMessagePicture(services_.loadMessagePicture(coursedata::trimmedFieldText(object.text)),
                                     false);
}

// The edition's label font, 12 points, bold.
void MouseOver::setLabelFontForTexts() {
    window_.setLabelFont({core::currentEditionBehaviour().hoverLabelFont, 12, true});
}

// The caption comes before the placing, which reads the label's size; with the old caption still
// in it the label would be placed for the wrong width and height.
void MouseOver::showLabel(int index, const QString& caption) {
    window_.setLabelCaption(caption);
    placeLabel(index);
    window_.setLabelVisible(true);
    window_.setLabelAlignment(Qt::AlignLeft);
}

void MouseOver::placeLabel(int index) {
    const QPoint scroll = scroll_.scrollPosition();
    const QPoint at = labelPlace(context_.document.objects()[index], window_.labelSize(), scroll.x(),
                                 scroll.y(), window_.surfaceWidth());
    window_.moveLabel(at.x(), at.y());
}

// A solid field other than 0 marks a word line, whose words are looked up; otherwise the line's
// own text supplies the meaning, and an empty text shows nothing.
void MouseOver::dialogueLineMeaning(int index) {
    const PageObject& object = context_.document.objects()[index];
    if (object.solid != 0)
        wordLineMeaning(index);
    else if (!coursedata::trimmedFieldText(object.text).isEmpty())
        textMeaning(index);
}

void MouseOver::wordLineMeaning(int index) {
    const PageObject& object = context_.document.objects()[index];
    QString words = object.picID;  // a copy: the page's object keeps its text
    if (core::currentEditionBehaviour().wordsWithoutApostrophes)
        words.remove(u'\'');
    // Asterisks separate the words in picID: "good*morning" is looked up as "good morning".
    const QString word = coursedata::trimmedFieldText(words.replace(u'*', u' '));
    if (services_.getShortMeaning)
        window_.setLabelCaption(services_.getShortMeaning(word));
    placeLabel(index);

    // For dialogue lines backColor serves as a switch and not as a colour: any value but 0 turns
    // the translation off for this line.
    const bool translationOff = object.backColor != 0;
    if (window_.translateDown() && !translationOff)
        window_.setLabelVisible(true);
    // In design mode the label also appears for lines whose translation is off, provided
    // checkAnswerEnabled is set.
    if (core::appState().modes.designMode && core::appState().edition.checkAnswerEnabled && translationOff)
        window_.setLabelVisible(true);
    // Must follow the two tests above, since it hides again what they may have shown when the
    // lookup gave only the marker text. The test after it can still show the label.
    if (core::currentEditionBehaviour().meaningMarkerHidesLabel &&
        window_.labelCaption() == services_.meaningMarkerText)
        window_.setLabelVisible(false);
    if (window_.translateValue() == 1 && !core::appState().edition.flashButtons && !translationOff)
        window_.setLabelVisible(true);
}

void MouseOver::textMeaning(int index) {
    const PageObject& object = context_.document.at(index);
    const core::EditionBehaviour& edition = core::currentEditionBehaviour();
    const QString text = coursedata::fieldText(object.text);
    const QString meaning = cleanMeaning(meaningPartOf(text), edition);
    const QString english = englishPartOf(text);
    // Without a wrapping service the text passes through unchanged.
    const auto wrapped = [this](const QString& t, double width) {
        return services_.wrapPersian ? services_.wrapPersian(t, width) : t;
    };

    QString caption;
    // Three ways to the caption: by the lookup of the sound file's word, the English part for
    // design mode, or the wrapped meaning for the learner.
    if (edition.textMeaningOnlyForKnownWords) {
        const QString word = edition14LookupWord(object.picID);
        const QString found = services_.getShortMeaning ? services_.getShortMeaning(word) : QString();
        // Any lookup result but the marker text lets the meaning show; the marker brings up the
        // line's whole text instead, wrapped to the measuring width.
        caption = found != services_.meaningMarkerText
                      ? meaning
                      : wrapped(platform::trimSpaces(text), window_.measureWidth());
    } else if (core::appState().modes.designMode && core::appState().edition.checkAnswerEnabled) {
        window_.setLabelFont({QStringLiteral("arial"), 15, false});
        window_.showLabelMeaning2();
        caption = platform::trimSpaces(english);
    } else {
        window_.setLabelFontFamily(QStringLiteral("Deh_iran"));
        window_.setLabelAlignment(Qt::AlignRight);
        // The wrapping width is doubled here: a measuring width of 300 wraps at 600.
        caption = wrapped(meaning, 2.0 * window_.measureWidth());
    }
    // Set in all three cases, though only the design-mode case asks for this second label to be
    // shown.
    window_.setLabelMeaning2(meaning);
    // Done before the caption is set, so that a closing line break does not count in the label's
    // size when it is placed.
    caption = withoutTrailingLineBreak(caption);
    window_.setLabelCaption(caption);
    placeLabel(index);

    const bool translationOff = object.backColor != 0;
    // Nothing in this method hides the label: when no test shows it, it stays as it was, and leave
    // hides it when the pointer moves on.
    if (!caption.isEmpty() && window_.translateDown() && !translationOff)
        window_.setLabelVisible(true);
    if (window_.translateValue() == 1 && core::appState().edition.flashButtons && !translationOff)
        window_.setLabelVisible(true);
}

}  // namespace player

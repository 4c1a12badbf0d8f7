#pragma once
#include <QImage>
#include <QString>
#include <functional>

namespace player {

class HoverWindow;
class PageMessages;
class AnswerBoxes;
class PageScroll;
struct PageContext;

// What the hover looks up.
struct HoverServices {
    // `Module1.GetShortMeaning`.
    std::function<QString(const QString& word)> getShortMeaning;
    // `Module3.WrapPersianText` to a width (font "Flash", converted, not justified), then
    // `Module3.ConvertPersianLines` (font "Flash").
    std::function<QString(const QString& text, double width)> wrapPersian;
    // `MeaningMarkerText`: what the short-meaning look-up gives for a word it does not have.
    QString meaningMarkerText;
    // The message picture a Message object's trimmed text names (null when there is none).
    std::function<QImage(const QString& name)> loadMessagePicture;
};

// `FormMain.MouseOver`: the feedback for the object under the pointer. The feedback of the
// object the pointer leaves is taken back first (its labels hidden, its film strip stopped,
// its normal picture drawn again, its design outline redrawn in black), then the new object's
// is given by its type: hover pictures and film strips, message popups, meaning and text
// labels, the correct answer of a text box while the answers are shown, outlines of links in
// design mode, and with Shift in design mode the object's number, place and size.
//
// The hover never changes the page's objects: whatever it needs changed (a word line's
// apostrophes in edition 10) it changes on a copy.
class MouseOver {
public:
    MouseOver(const PageContext& context, HoverWindow& window, PageMessages& messages, AnswerBoxes& answers,
              const PageScroll& scroll, HoverServices services);

    // `index`: the object now under the pointer (-1 none); `oldIndex`: the object the pointer
    // was over, set to `index` when the call ends normally. An old index that names no object
    // (the page changed) has no feedback to take back and is passed over.
    void mouseOver(int index, int& oldIndex, Qt::KeyboardModifiers modifiers);

    // The page's objects were read anew or several changed at once: the object under the
    // pointer may be gone or be another one. Its feedback that lives beside the page (the
    // meaning label, the hover film strip) ends, and no object counts as hovered.
    void pageObjectsReplaced(int& hoveredIndex);

private:
    void leave(int index);
    void enter(int index);
    void enterHoverPicture(int index);
    void dialogueLineMeaning(int index);
    void wordLineMeaning(int index);
    void textMeaning(int index);
    void showLabel(int index, const QString& caption);
    void placeLabel(int index);
    void setLabelFontForTexts();
    bool valid(int index) const;

    const PageContext& context_;
    HoverWindow& window_;
    PageMessages& messages_;
    AnswerBoxes& answers_;
    const PageScroll& scroll_;
    HoverServices services_;
};

}  // namespace player

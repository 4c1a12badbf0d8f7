/*
 * Draws one book page as a picture and collects the objects that make it live. The renderer walks
 * the elements from the top down with a cursor, y_: each element is drawn at the cursor, its
 * objects are placed at the same spot, and the cursor moves below it. Answer boxes, other page
 * objects and message cards go to separate lists of the result. The first failure fills the
 * result's error and ends the walk, so a caller has to look at the error before using the rest.
 */
#include "democourse/pagerenderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "democourse/codepagetext.h"
#include "democourse/demoobjects.h"
#include "democourse/messagecard.h"
#include "democourse/objecticons.h"
#include "democourse/style.h"

namespace democourse {
namespace {

constexpr int kMargin = 28;
constexpr int kContentWidth = PageWidth - 2 * kMargin;
// The margin (28), the icon (32) and 10 pixels of air.
constexpr int kIndent = 70;  // text beside an icon
constexpr int kGap = 12;     // between elements
// Far taller than a page, so that an overlong page can still be laid out and measured; render()
// cuts the picture to the page's height.
constexpr int kCanvasHeight = 4000;
constexpr int kBottomMargin = 24;
constexpr int kFooterHeight = 44;  // the book's title and the page's code at the foot
constexpr int kMarkRoom = 24;  // the answer mark's width and a little air
// An answer box as an author sizes it to its font: the player writes the answer from the box's
// top, and a line of the answer font (11 points, bold) is 17 or 18 pixels high. The box sits in
// the middle of its 30-pixel row.
constexpr int kAnswerBoxHeight = 20;
// Gives 5, so 5 pixels stay free above and below the box.
constexpr int kAnswerBoxTop = (30 - kAnswerBoxHeight) / 2;

// Handed out in the order the speakers first speak; a fifth speaker starts again with the first
// colour.
const QColor kSpeakerColours[] = {palette::Navy, palette::Berry, palette::Teal, QColor(0xB0, 0x6A, 0x10)};

// A page's progress entry below its unit: the lesson-part letter and the page number without
// leading zeros ("<W1>"), as the progress windows read it.
QString progressEntry(const Page& page) {
    return QStringLiteral("<%1%2>").arg(page.letter).arg(page.number);
}

// Lays the elements of one page out from the top down, drawing each and placing its objects.
class PageRenderer {
public:
    PageRenderer(const Book& book, const Unit& unit, const Page& page, const SoundTimes& times)
        : book_(book),
          unit_(unit),
          page_(page),
          times_(times),
          canvas_(PageWidth, kCanvasHeight, QImage::Format_RGB32) {
        canvas_.fill(palette::Paper);
        // Counted before any drawing, because every check box carries the page's total of
        // questions, those of the first question included.
        for (const Element& e : page.elements)
            questions_ += e.kind == ElementKind::Choose ? 1 : 0;
    }

    RenderedPage render() {
        QPainter painter(&canvas_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The painter lives only in this call, so the element methods can draw only while render()
        // runs.
        p_ = &painter;
        // A leading title band touches the page's upper edge; anything else starts below the
        // margin.
        y_ = page_.elements.empty() || page_.elements.front().kind != ElementKind::Title ? kMargin : 0;
        for (const Element& e : page_.elements) {
            element(e);
            // Stopping here keeps the first error from being overwritten by a later one.
            if (!result_.error.isEmpty())
                break;
        }
        // The cursor already includes the gap after the last element, so that element has to end
        // at least 12 + 24 + 44 = 80 pixels above the page's lower edge.
        if (result_.error.isEmpty() && y_ + kBottomMargin > PageHeight - kFooterHeight)
            result_.error = QStringLiteral("%1: the page is longer than a book page (%2 pixels)")
                                .arg(book_.pageCode(unit_, page_))
                                .arg(PageHeight);
        // The foot has a fixed place and does not use the cursor; it is drawn on a failed page
        // too.
        footer();
        painter.end();
        result_.picture = canvas_.copy(0, 0, PageWidth, PageHeight);
        // The result is moved out, so a renderer serves for one call only.
        return std::move(result_);
    }

private:
    QString soundFile(const QString& name) const { return archiveName(unit_, name) + QStringLiteral(".wav"); }

    // The page's blanks are one exercise and its questions another, numbered in the order they
    // first come: "<W1><Exercise1>".
    QString exerciseKey(ElementKind kind) {
        // On a page with blanks first and questions after them, every blank gets Exercise1 and
        // every question Exercise2, even if the two kinds alternate later. A new kind is added at
        // the end, and its position plus one is its number.
        auto it = std::find(exerciseKinds_.begin(), exerciseKinds_.end(), kind);
        if (it == exerciseKinds_.end())
            it = exerciseKinds_.insert(exerciseKinds_.end(), kind);
        return progressEntry(page_) +
               QStringLiteral("<Exercise%1>").arg(std::distance(exerciseKinds_.begin(), it) + 1);
    }

    // The methods called here move the cursor past what they draw; the gap to the next element is
    // added once, below, for all kinds.
    void element(const Element& e) {
        switch (e.kind) {
            case ElementKind::Title: title(e); break;
            case ElementKind::Persian: persian(e); break;
            case ElementKind::Text: paragraph(e); break;
            case ElementKind::Sound: sound(e); break;
            case ElementKind::Dialogue: dialogue(e); break;
            case ElementKind::Words: words(e); break;
            case ElementKind::Blank: blank(e); break;
            case ElementKind::Choose: choose(e); break;
            case ElementKind::Link:
            case ElementKind::FlashLink: link(e); break;
            case ElementKind::Message: message(e); break;
            case ElementKind::Film: film(e); break;
            case ElementKind::RolePlay: rolePlay(e); break;
            case ElementKind::Record: record(e); break;
        }
        y_ += kGap;
    }

    // Only records the error: the calling method must return by itself, and render() then stops.
    // Being void, it can stand in a return statement of the void methods.
    void fail(const Element& e, const QString& text) {
        result_.error =
            QStringLiteral("%1 (line %2): %3").arg(book_.pageCode(unit_, page_)).arg(e.line).arg(text);
    }

    // Draws wrapped text into the content column from `left`; returns its height.
    int wrapped(int left, const QString& text, const QFont& font, const QColor& colour,
                Qt::LayoutDirection direction = Qt::LeftToRight) {
        // The area starts at the cursor and reaches to the canvas's end, so long text is not cut
        // here. The cursor does not move: the caller adds the returned height.
        const QRect area(left, y_, PageWidth - kMargin - left, kCanvasHeight - y_);
        p_->setFont(font);
        p_->setPen(colour);
        if (direction == Qt::RightToLeft)
            return qRound(drawPersian(*p_, area, Qt::TextWordWrap | Qt::AlignRight, text).height());
        QRect used;
        p_->drawText(area, Qt::TextWordWrap | Qt::AlignLeft, text, &used);
        return used.height();
    }

    // The heading band: the book and unit in small letters (the unit also in Persian) over
    // the page's title.
    void title(const Element& e) {
        // The band, the amber strip (4) and the space below (10) move the cursor by 78; with the
        // common gap, the element after a leading title starts at y = 90.
        constexpr int band = 64;
        p_->fillRect(QRect(0, y_, PageWidth, band), palette::Navy);
        p_->fillRect(QRect(0, y_ + band, PageWidth, 4), palette::Amber);
        p_->setPen(palette::MistDark);
        p_->setFont(latinFont(12, true));
        p_->drawText(QRect(kMargin, y_ + 6, kContentWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     book_.title + QStringLiteral("  ·  ") + unit_.caption);
        p_->setFont(persianFont(13, true));
        drawPersian(*p_, QRect(kMargin, y_ + 4, kContentWidth, 22), Qt::AlignRight | Qt::AlignVCenter,
                    unit_.persian);
        p_->setPen(palette::Paper);
        p_->setFont(latinFont(23, true));
        p_->drawText(QRect(kMargin, y_ + 24, kContentWidth, 34), Qt::AlignLeft | Qt::AlignVCenter, e.text);
        y_ += band + 4 + 10;
    }

    // The foot of a printed page: a rule, the book's title and unit, and the page's code.
    void footer() {
        const int top = PageHeight - kFooterHeight;
        p_->fillRect(QRect(kMargin, top + 8, kContentWidth, 1), palette::Line);
        p_->setPen(palette::Slate);
        p_->setFont(latinFont(12));
        const QRect row(kMargin, top + 14, kContentWidth, 18);
        p_->drawText(row, Qt::AlignLeft | Qt::AlignVCenter, book_.title + QStringLiteral("  ·  ") + unit_.caption);
        p_->drawText(row, Qt::AlignRight | Qt::AlignVCenter, book_.pageCode(unit_, page_));
    }

    void persian(const Element& e) {
        y_ += wrapped(kMargin, e.text, naskhFont(18), palette::Teal, Qt::RightToLeft);
    }

    void paragraph(const Element& e) { y_ += wrapped(kMargin, e.text, latinFont(15), palette::Ink); }

    // An icon object's row: the object at the margin, the label beside it.
    void iconRow(const QString& label, const QFont& font, const QColor& colour) {
        // Moves the cursor by the icon's height, so callers must place their object at y_ before
        // calling this.
        p_->setFont(font);
        p_->setPen(colour);
        p_->drawText(QRect(kIndent, y_, PageWidth - kMargin - kIndent, objecticons::Size.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
        y_ += objecticons::Size.height();
    }

    // Finds the times of a spoken element and fails the page unless there is exactly one per
    // spoken line. This check is what lets addLine look up the name and index the times without
    // checking again. The pointer leads into the caller's map.
    const std::vector<LineTime>* timesOf(const Element& e, std::size_t lineCount) {
        const auto it = times_.find(e.name);
        if (it == times_.end() || it->second.size() != lineCount) {
            fail(e, QStringLiteral("the sound %1 has not been spoken").arg(e.name));
            return nullptr;
        }
        return &it->second;
    }

    void sound(const Element& e) {
        // A plain sound counts as one spoken line, so exactly one time is expected.
        if (timesOf(e, 1) == nullptr)
            return;
        result_.content.push_back(objects::sound(QPoint(kMargin, y_), soundFile(e.name)));
        iconRow(e.text, latinFont(15, true), palette::Navy);
    }

    void dialogue(const Element& e) {
        if (timesOf(e, e.lines.size()) == nullptr)
            return;
        result_.content.push_back(objects::sound(QPoint(kMargin, y_), soundFile(e.name)));
        iconRow(e.text, latinFont(16, true), palette::Navy);
        y_ += 8;
        QStringList speakers;
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            const SpokenLine& line = e.lines[i];
            if (!speakers.contains(line.speaker))
                speakers << line.speaker;
            // Counted from 0 for the colour and passed on counted from 1: lines by A, B, A give 0,
            // 1, 0 here and 1, 2, 1 in the objects.
            const int speaker = static_cast<int>(speakers.indexOf(line.speaker));
            p_->setFont(latinFont(14, true));
            p_->setPen(kSpeakerColours[speaker % 4]);
            p_->drawText(QRect(kIndent, y_, 90, 30), Qt::AlignLeft | Qt::AlignVCenter, line.speaker + u':');
            const QRect box = lineBox(kIndent + 92, line.english, latinFont(15), palette::Ink);
            if (!addLine(e, box, i, speaker + 1))
                return;
            // QRect::bottom() is the last row inside the box, hence the + 1. A box at y = 100 that
            // is 30 high ends at 129, and the next line starts at 136.
            y_ = box.bottom() + 1 + 6;
        }
    }

    // The object of one spoken line; its texts must survive the object file's code page.
    bool addLine(const Element& e, const QRect& box, std::size_t i, int speaker) {
        // Both texts are converted before the object is made, so a line that fails leaves no
        // object behind.
        const SpokenLine& line = e.lines[i];
        const std::optional<QString> english = forPersianCodePage(line.english);
        const std::optional<QString> persian = forPersianCodePage(line.persian);
        if (!english || !persian) {
            fail(e, QStringLiteral("line %1 holds characters that Windows-1256 lacks").arg(i + 1));
            return false;
        }
        const LineTime& time = times_.at(e.name)[i];
        // Every line's object names the same sound file and picks its part by start and end time;
        // lines are numbered from 1.
        result_.content.push_back(objects::dialogueLine(box, soundFile(e.name), time.startMs, time.endMs,
                                                        static_cast<int>(i) + 1, speaker, *english,
                                                        *persian));
        return true;
    }

    // Draws one spoken line's text (wrapped when long) and gives the box that covers it.
    QRect lineBox(int left, const QString& text, const QFont& font, const QColor& colour) {
        const QFontMetrics metrics(font);
        // Measured 8 pixels narrower than the column, because the box adds 4 on either side and
        // must stay within the right margin.
        const QRect bounds = metrics.boundingRect(QRect(left, 0, PageWidth - kMargin - left - 8, 1000),
                                                  Qt::TextWordWrap | Qt::AlignLeft, text);
        // At least 30 high, to match the row of the speaker's name: text of 100 by 18 gets a box
        // of 108 by 30, text 36 high one of 44. Taking the 4 pixels off again for drawing leaves
        // the measured width, so the text wraps as measured.
        const QRect box(left - 4, y_, bounds.width() + 8, std::max(30, bounds.height() + 8));
        p_->setFont(font);
        p_->setPen(colour);
        p_->drawText(box.adjusted(4, 0, -4, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
        return box;
    }

    void words(const Element& e) {
        if (timesOf(e, e.lines.size()) == nullptr)
            return;
        result_.content.push_back(objects::sound(QPoint(kMargin, y_), soundFile(e.name)));
        iconRow(e.text, latinFont(16, true), palette::Navy);
        y_ += 8;
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            const SpokenLine& line = e.lines[i];
            p_->setPen(Qt::NoPen);
            p_->setBrush(palette::Amber);
            p_->drawEllipse(QRectF(kIndent + 2, y_ + 12, 7, 7));
            const QRect box = lineBox(kIndent + 20, line.english, latinFont(15, true), palette::Ink);
            p_->setFont(naskhFont(17));
            p_->setPen(palette::Teal);
            // The meaning takes the right half of the page and is centred on the height of the
            // English box, so the two stay level when the English text wraps.
            drawPersian(*p_, QRect(PageWidth / 2, box.top(), PageWidth / 2 - kMargin, box.height()),
                        Qt::AlignRight | Qt::AlignVCenter, line.persian);
            // A word list has no change of speakers, so each line counts as speaker 1.
            if (!addLine(e, box, i, 1))
                return;
            y_ = box.bottom() + 1 + 4;
        }
    }

    void number(int n) {
        p_->setFont(latinFont(15, true));
        p_->setPen(palette::Navy);
        p_->drawText(QRect(kMargin, y_, 24, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1.").arg(n));
    }

    void blank(const Element& e) {
        // Shared with the questions, so the printed numbers run on through both kinds on a page.
        ++item_;
        number(item_);
        const QFont font = latinFont(15);
        const QFontMetrics metrics(font);
        // The sentence is split at its first "___": "I ___ a student." gives "I" and "a student.",
        // and the spaces at the gap are replaced by the fixed distances below.
        const qsizetype gap = e.text.indexOf(QStringLiteral("___"));
        const QString before = e.text.left(gap).trimmed();
        const QString after = e.text.mid(gap + 3).trimmed();
        int widest = 0;
        for (const QString& answer : e.answers)
            widest = std::max(widest, metrics.horizontalAdvance(answer));
        int x = kMargin + 26;
        p_->setFont(font);
        p_->setPen(palette::Ink);
        if (!before.isEmpty()) {
            p_->drawText(QRect(x, y_, 1000, 30), Qt::AlignLeft | Qt::AlignVCenter, before);
            x += metrics.horizontalAdvance(before) + 8;
        }
        // The check puts its mark just left of the box: room is left for it.
        x += kMarkRoom;
        // Sized for the longest answer with 36 pixels to spare, but at least 110, so short answers
        // do not give themselves away by a tiny box: 60 pixels of text give 110, and 100 give 136.
        const QRect box(x, y_ + kAnswerBoxTop, std::max(110, widest + 36), kAnswerBoxHeight);
        p_->fillRect(box, palette::Mist);
        p_->fillRect(QRect(box.left(), box.bottom() - 1, box.width(), 2), palette::Navy);
        // Punctuation keeps close to the box.
        x = box.right() + 1 + (after.isEmpty() || after.front().isPunct() ? 3 : 8);
        if (!after.isEmpty()) {
            p_->drawText(QRect(x, y_, 1000, 30), Qt::AlignLeft | Qt::AlignVCenter, after);
            x += metrics.horizontalAdvance(after);
        }
        // Nothing wraps in this row, so a sentence that passes the right margin fails the page;
        // the author has to shorten it.
        if (x > PageWidth - kMargin)
            return fail(e, QStringLiteral("the sentence is too long for one line"));
        // The answers are joined so that one conversion covers them all, then split again for the
        // object; a single answer must therefore not contain a slash.
        const std::optional<QString> answers = forPersianCodePage(e.answers.join(u'/'));
        if (!answers)
            return fail(e, QStringLiteral("the answers hold characters that Windows-1256 lacks"));
        result_.answers.push_back(objects::textBox(box, answers->split(u'/'), exerciseKey(e.kind)));
        y_ += 32;
    }

    void choose(const Element& e) {
        ++item_;
        // Counts questions only, unlike item_, and goes into the group name: the second question
        // of page 1 with letter W has the group W1Q2.
        ++question_;
        number(item_);
        p_->setFont(latinFont(15));
        p_->setPen(palette::Ink);
        p_->drawText(QRect(kMargin + 26, y_, kContentWidth - 26, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     e.text);
        y_ += 32;
        // Takes the painter's current font, which is the plain one set above; number() leaves its
        // bold font behind, so the order of these calls matters for the widths.
        const QFontMetrics metrics(p_->font());
        int x = kMargin + 26;
        for (int i = 0; i < e.answers.size(); ++i) {
            const QRect box(x, y_ + 6, 18, 18);
            p_->setPen(QPen(palette::Navy, 1.5));
            p_->setBrush(palette::Paper);
            p_->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            p_->setPen(palette::Ink);
            p_->drawText(QRect(x + 26, y_, 1000, 30), Qt::AlignLeft | Qt::AlignVCenter, e.answers[i]);
            // A question's boxes share a group name no other page of the lesson part uses: the
            // question count takes boxes of one name as one question in the whole part.
            const QString group =
                QStringLiteral("%1%2Q%3").arg(page_.letter).arg(page_.number).arg(question_);
            // The option whose index, counted from 0, equals rightOption is marked as the right
            // one.
            result_.answers.push_back(
                objects::checkBox(box, group, i == e.rightOption, questions_, exerciseKey(e.kind)));
            // The label starts 26 pixels after its box's left edge, and 30 pixels separate it from
            // the next box: a label 40 wide puts the next box 96 further right.
            x += 26 + metrics.horizontalAdvance(e.answers[i]) + 30;
        }
        // The space after the last label is taken off again, as only the label itself must keep
        // within the margin.
        if (x - 30 > PageWidth - kMargin)
            return fail(e, QStringLiteral("the options are too long for one line"));
        y_ += 32;
    }

    void link(const Element& e) {
        const QFont font = latinFont(15, true);
        const int width = QFontMetrics(font).horizontalAdvance(e.text);
        QPainterPath arrow;
        arrow.moveTo(kMargin, y_ + 9);
        arrow.lineTo(kMargin + 12, y_ + 15);
        arrow.lineTo(kMargin, y_ + 21);
        arrow.closeSubpath();
        p_->fillPath(arrow, palette::Amber);
        QFont underlined = font;
        underlined.setUnderline(true);
        p_->setFont(underlined);
        p_->setPen(palette::Sky);
        const QRect text(kMargin + 20, y_, width, 30);
        p_->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, e.text);
        // The clickable area starts at the arrow, 20 pixels left of the text, so arrow and text
        // both lead to the target.
        result_.content.push_back(objects::link(QRect(kMargin, y_, width + 20, 30), e.target));
        y_ += 30;
    }

    void message(const Element& e) {
        const QString name = archiveName(unit_, e.name);
        result_.content.push_back(objects::message(QPoint(kMargin, y_), name + QStringLiteral(".jpg")));
        iconRow(e.text, latinFont(15, true), palette::Berry);
        // The card is not drawn on the page but returned beside it. Its entry has the same name as
        // the object's picture, without the extension, and the two must stay alike for the object
        // to find its card.
        result_.messages.push_back({name, messageCard(e.text, e.english, e.persian)});
    }

    void film(const Element& e) {
        // Films get their names from the book, not from archiveName as sounds do; video and
        // subtitles differ only in their extension.
        const QString name = book_.filmName(unit_, e.name);
        result_.content.push_back(
            objects::film(QPoint(kMargin, y_), name + QStringLiteral(".wmv"), name + QStringLiteral(".tit")));
        iconRow(e.text, latinFont(15, true), palette::Teal);
    }

    // The dialogue it plays must stand on the same page; its speakers in the order they first
    // speak are the role play's characters.
    void rolePlay(const Element& e) {
        const auto dialogue = std::find_if(
            page_.elements.begin(), page_.elements.end(),
            [&e](const Element& d) { return d.kind == ElementKind::Dialogue && d.name == e.name; });
        if (dialogue == page_.elements.end()) {
            fail(e, QStringLiteral("a role play needs the dialogue %1 on its page").arg(e.name));
            return;
        }
        // The sound file, a colon and each speaker once, each followed by a comma, the last one
        // too: "name.wav:Ann,Ben,".
        QString definition = soundFile(e.name) + u':';
        QStringList speakers;
        for (const SpokenLine& line : dialogue->lines) {
            if (!speakers.contains(line.speaker)) {
                speakers << line.speaker;
                definition += line.speaker + u',';
            }
        }
        // The target "test" gives 1 and any other target 0.
        result_.content.push_back(
            objects::rolePlay(QPoint(kMargin, y_), definition, e.target == u"test" ? 1 : 0));
        iconRow(e.text, latinFont(15, true), palette::Teal);
    }

    // The learner's recording is named as the unit's sounds are ("U01myvoice"), in the
    // learner's folder.
    void record(const Element& e) {
        // The name goes without an extension here, unlike the names soundFile() gives.
        result_.content.push_back(objects::record(QPoint(kMargin, y_), archiveName(unit_, e.name)));
        iconRow(e.text, latinFont(15, true), palette::Berry);
    }

    // These four are references to the caller's objects, which must outlive the renderer;
    // renderPage keeps it for one expression only.
    const Book& book_;
    const Unit& unit_;
    const Page& page_;
    const SoundTimes& times_;
    QImage canvas_;
    QPainter* p_ = nullptr;
    RenderedPage result_;
    // In the order of first use on the page; exerciseKey() derives the exercise numbers from it,
    // so entries must not be moved or removed.
    std::vector<ElementKind> exerciseKinds_;
    int questions_ = 0;  // check box questions of the page
    // The number of the current question, from 1, while questions_ is the fixed total.
    int question_ = 0;
    int item_ = 0;  // numbered exercise items
    // The top of the next thing to draw, in canvas pixels.
    int y_ = 0;
};

}  // namespace

// Each page gets a renderer of its own, so the item, question and exercise numbers start afresh on
// every page.
RenderedPage renderPage(const Book& book, const Unit& unit, const Page& page, const SoundTimes& times) {
    return PageRenderer(book, unit, page, times).render();
}

}  // namespace democourse

// The help viewers: the picture help FormHelp (a 640 x 520 window with a navy header, its
// viewport, exit button and scroll bar, and the help picture "Documnet" it scrolls) and the
// help movie's bar under the film (FormHelpMovie: play, stop and pause, the time label's
// place, the volume slider and the exit button; the position slider above it).
#include <QPainter>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kHelpWindow(640, 520);
// The viewport starts at 40, so a strip of 4 pixels of the window colour stays between it and the
// header.
constexpr int kHelpViewerHeader = 36;
// FormHelp's viewport: 16 pixels from the sides and the bottom, 40 from the top, the scroll
// bar of 20 beside it.
constexpr QRect kViewport(16, 40, 640 - 2 * 16 - 20, 520 - 40 - 16);
constexpr int kMovieWidth = 733;  // the help movie's film and bar
constexpr int kMovieBar = 70;

// Paints only the fixed parts; the exit button and the scroll bar are pictures of their own. The
// viewport becomes a blank area of 588 by 464 pixels.
QImage helpBackground() {
    QImage image(kHelpWindow, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, kHelpWindow.width(), kHelpViewerHeader), palette::Navy);
    // 7 above, 22 of icon and 7 below fill the header's 36, so a change of the header height has
    // to move the icon as well.
    drawIcon(p, Icon::Help, QRectF(10, 7, 22, 22), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(16, true));
    p.drawText(QRect(42, 0, 400, kHelpViewerHeader), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Help"));
    p.fillRect(kViewport, palette::Paper);
    return image;
}

// The help picture: how the course is used, taller than the viewport so that it scrolls.
QImage helpPicture() {
    struct Section {
        const char* title;
        const char* text;
    };
    // Each section takes 170 pixels, starting at 20. The eighth starts at 1210 and its text box
    // ends at 1340, inside the picture's 1400; a ninth would start at 1380 and be cut off, so a
    // longer table needs a taller image.
    static constexpr Section Sections[] = {
        {"Choosing a book", "On the start page, press a part of the course to open its first unit."},
        {"Moving through a unit",
         "The tabs at the top are the lesson parts; the numbers under them are the pages."},
        {"Listening",
         "Press a sound icon or a line of a dialogue to hear it; the audio bar pauses and stops it."},
        {"Exercises", "Type or tick your answers, then press Check Answers to see what is right."},
        {"Films", "Press a film to watch it with its English and Persian captions."},
        {"The dictionary", "Type a word in the box at the bottom and press Dictionary to look it up."},
        {"Leafing through",
         "Flip shows the pages of the lesson part as a book; click right or left to turn."},
        {"Your progress", "Progress shows what you have listened to and the scores of your exercises."},
    };
    // As wide as the viewport, so it needs scrolling in one direction only; the height is about
    // three times the viewport's 464.
    QImage image(kViewport.width(), 1400, QImage::Format_RGB32);
    image.fill(palette::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    int top = 20;
    for (const Section& section : Sections) {
        // Bar, title and text all hang on top: the title box is as high as the bar, and the text
        // starts 10 pixels under it with 90 pixels to wrap in.
        p.fillRect(QRect(16, top, 6, 30), palette::Amber);
        p.setPen(palette::Navy);
        p.setFont(latinFont(20, true));
        // Taking off 48 leaves 32 pixels at the left, clear of the bar, and 16 at the right: 540
        // of 588 for the text.
        p.drawText(QRect(32, top, image.width() - 48, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(section.title));
        p.setPen(palette::Ink);
        p.setFont(latinFont(15));
        p.drawText(QRect(32, top + 40, image.width() - 48, 90),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromUtf8(section.text));
        top += 170;
    }
    return image;
}

// The fill is needed even for a plain picture, as a QImage made from a size starts with undefined
// pixels.
QImage solid(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The picture names are lookup keys, so their spelling, Documnet included, has to stay in step
// with whatever asks for them.
void addHelpWindow(SkinPictures& pictures) {
    pictures.push_back({QStringLiteral("Help_BackGround"), helpBackground()});
    pictures.push_back({QStringLiteral("Documnet"), helpPicture()});
    // This tone rests on a navy fill, the header's own colour, so at rest only the cross stands
    // out.
    addButton(pictures, QStringLiteral("Help_Exit"), kUpDown, {27, 27}, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    // The bar is 20 wide, the strip kViewport leaves free at its right, and takes the viewport's
    // height so that both end on the same row.
    addScrollBar(pictures,
                 {QStringLiteral("Help_Scroll_background"), QStringLiteral("Help_scroll_Next_Up"),
                  QStringLiteral("Help_scroll_Next_Down"), QStringLiteral("Help_scroll_prev_Up"),
                  QStringLiteral("Help_scroll_Prev_Down"), QStringLiteral("Help_scroll_thumb")},
                 {20, kViewport.height()}, true);
}

// Adds five single pictures and three states for each of four buttons, 17 in all. As the images
// have no transparency, each part is painted on the colour it stands on: NavyDark for the position
// slider, Navy for what lies on the bar. The track and the knob of one slider must share that
// colour and their height, 12 or 14, or the knob's square corners would show.
void addHelpMovieBar(SkinPictures& pictures) {
    pictures.push_back({QStringLiteral("HelpMovie_Back"), solid({kMovieWidth, kMovieBar}, palette::Navy)});
    pictures.push_back({QStringLiteral("HelpMovie_HscrollBack"),
                        sliderTrack({kMovieWidth, 12}, palette::NavyDark, palette::Sky)});
    pictures.push_back(
        {QStringLiteral("HelpMovie_HscrollThumb"), sliderKnob({12, 12}, palette::NavyDark, palette::Amber)});
    pictures.push_back({QStringLiteral("HelpMovie_Aduio_Hscroll_background"),
                        sliderTrack({150, 14}, palette::Navy, palette::Line)});
    pictures.push_back({QStringLiteral("HelpMovie_Aduio_Hscroll_tumb"),
                        sliderKnob({14, 14}, palette::Navy, palette::Paper)});
    addButton(pictures, QStringLiteral("HelpMovie_Exit"), kUpMoveDown, {32, 32}, Tone::Danger,
              iconContent(Icon::Close), palette::Navy);
    // Play is the larger button: less the padding its icon measures 30, against 22 for stop and
    // pause.
    addButton(pictures, QStringLiteral("HelpMovie_Play"), kUpMoveDown, {36, 36}, Tone::Primary,
              iconContent(Icon::Play), palette::Navy);
    addButton(pictures, QStringLiteral("HelpMovie_Stop"), kUpMoveDown, {28, 28}, Tone::Primary,
              iconContent(Icon::Stop), palette::Navy);
    addButton(pictures, QStringLiteral("HelpMovie_Pause"), kUpMoveDown, {28, 28}, Tone::Primary,
              iconContent(Icon::Pause), palette::Navy);
}

}  // namespace

// Paints everything anew on each call and returns it by value, so a caller should keep the result.
// Drawing text needs a QGuiApplication to exist first.
SkinPictures helpViewerPictures() {
    SkinPictures pictures;
    addHelpWindow(pictures);
    addHelpMovieBar(pictures);
    return pictures;
}

}  // namespace democourse::skin

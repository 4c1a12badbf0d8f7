// The sentence window: a navy title bar, a white box behind the learner's line, the outcome mark
// at the left and a row of round buttons along the bottom.
#include <QPainter>
#include <functional>

#include "democourse/skin/skins.h"
#include "democourse/style.h"

namespace democourse::skin {
namespace {

constexpr QSize kSentenceWindow(639, 200);
constexpr QSize kMark(54, 70);
inline const StateNames kPlainUpMoveDown{
    QStringLiteral("Up"), QStringLiteral("Move"), QStringLiteral("Down"), {}};

// A speech window's background: a navy title bar (from the top left) with a microphone and the
// title, a thin frame; `inside` draws the window's own panels.
QImage speechWindowBackground(QSize size, QSize titleBar, const QString& title,
                              const std::function<void(QPainter&)>& inside) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(QPoint(0, 0), titleBar), palette::Navy);
    drawIcon(p, Icon::Mic, QRectF(8, (titleBar.height() - 18) / 2.0, 18, 18), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(13, true));
    p.drawText(QRect(32, 0, titleBar.width() - 32, titleBar.height()), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    if (inside)
        inside(p);
    p.setPen(palette::Line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return image;
}

QImage sentenceBackground() {
    return speechWindowBackground(kSentenceWindow, {kSentenceWindow.width(), 24},
                                  QStringLiteral("Say the line"), [](QPainter& p) {
                                      p.setPen(palette::Line);
                                      p.setBrush(palette::Paper);
                                      p.drawRoundedRect(QRectF(88.5, 60.5, 503, 71), 6, 6);
                                  });
}

QImage answerMarkImage(const QColor& colour, Icon icon) {
    QImage image(kMark, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(3, 14, 48, 48));
    drawIcon(p, icon, QRectF(13, 24, 28, 28), palette::Paper);
    return image;
}

}  // namespace

SkinPictures sentenceWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("SRbackground"), sentenceBackground()});
    pictures.push_back({QStringLiteral("non_rec"), answerMarkImage(palette::Slate, Icon::Mic)});
    pictures.push_back({QStringLiteral("Green_rec"), answerMarkImage(palette::Green, Icon::Check)});
    pictures.push_back({QStringLiteral("Red_rec"), answerMarkImage(palette::Red, Icon::Cross)});
    const struct {
        const char* stem;
        Icon icon;
        Tone tone;
    } buttons[] = {
        {"Graph", Icon::Chart, Tone::Light},         {"Srexit", Icon::Power, Tone::Light},
        {"SrIgnor", Icon::FastForward, Tone::Light}, {"SrMicSetup", Icon::Gear, Tone::Light},
        {"SRPLayOrg", Icon::Speaker, Tone::Primary}, {"SRMute", Icon::Mic, Tone::Light},
    };
    for (const auto& b : buttons)
        addButton(pictures, QString::fromLatin1(b.stem), kPlainUpMoveDown, {44, 44}, b.tone,
                  iconContent(b.icon, 24), palette::Mist);
    return pictures;
}

}  // namespace democourse::skin

// The recorder window of a Record object: a navy title bar, the microphone icons' row, the
// slider and time under it, the dialog buttons at the bottom left and the audio buttons beside
// them; and the four microphone icons a Record object shows on a page.
namespace democourse::skin {
namespace {

constexpr QSize kRecorder(410, 150);
constexpr QSize kRecorderButton(24, 24);
constexpr QSize kMicIcon(28, 28);
constexpr QSize kSliderTrack(116, 14);
constexpr QSize kSliderThumb(10, 14);

// A small picture on `ground`, drawn antialiased by `draw`.
QImage drawnPicture(QSize size, const QColor& ground, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

QImage sliderTrack() {
    return drawnPicture(kSliderTrack, palette::Mist, [](QPainter& p) {
        p.setPen(palette::Line);
        p.setBrush(palette::Paper);
        p.drawRoundedRect(QRectF(0.5, 4.5, kSliderTrack.width() - 1, 5), 2, 2);
    });
}

QImage sliderThumb() {
    return drawnPicture(kSliderThumb, palette::Mist, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Navy);
        p.drawRoundedRect(QRectF(1, 0, kSliderThumb.width() - 2, kSliderThumb.height()), 3, 3);
    });
}

// The window's title in a navy panel down its left side, above the dialog buttons: the time
// (at 136, 12), the icons and the slider stand on the plain ground right of it, the panel
// ending well short of the time.
QImage recorderBackground() {
    constexpr QRect TitlePanel(0, 0, 118, 110);
    QImage image(kRecorder, QImage::Format_RGB32);
    image.fill(palette::Mist);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(TitlePanel, palette::Navy);
    drawIcon(p, Icon::Mic, QRectF(TitlePanel.center().x() - 14, 16, 28, 28), palette::Amber);
    p.setPen(palette::Paper);
    p.setFont(latinFont(15, true));
    p.drawText(QRect(TitlePanel.left(), 50, TitlePanel.width(), 48), Qt::AlignCenter,
               QStringLiteral("Record\nVoice"));
    p.setPen(palette::Line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, kRecorder.width() - 1, kRecorder.height() - 1));
    return image;
}

// The mask of a microphone icon: black where the icon is drawn, white around it. It keeps
// clear of the face's border, so that a Record object on a page shows the microphone alone.
QImage micMask() {
    constexpr qreal Border = 2;
    return drawnPicture(kMicIcon, Qt::white, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(Border, Border, kMicIcon.width() - 2 * Border, kMicIcon.height() - 2 * Border));
    });
}

}  // namespace

SkinPictures recorderWindowPictures() {
    SkinPictures pictures;
    pictures.push_back({QStringLiteral("MainForm_Tools_SoundRecord_BackGround"), recorderBackground()});
    pictures.push_back({QStringLiteral("MainForm_Tools_SoundRecord_Scroll_BackGround"), sliderTrack()});
    pictures.push_back({QStringLiteral("MainForm_Tools_SoundRecord_Scroll_Thumb"), sliderThumb()});
    const StateNames states{QStringLiteral("_Up"), QStringLiteral("_Move"), QStringLiteral("_Down"), {}};
    const struct {
        const char* stem;
        Icon icon;
        Tone tone;
        QSize size;
    } buttons[] = {
        {"MainForm_Tools_SoundRecord_OK", Icon::Check, Tone::Success, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Cancel", Icon::Cross, Tone::Light, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Delete", Icon::Eraser, Tone::Light, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Exit", Icon::Close, Tone::Danger, {26, 30}},
        {"MainForm_Tools_SoundRecord_Play", Icon::Play, Tone::Light, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Pause", Icon::Pause, Tone::Light, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Stop", Icon::Stop, Tone::Light, kRecorderButton},
        {"MainForm_Tools_SoundRecord_Record", Icon::Mic, Tone::Primary, kRecorderButton},
        {"MainForm_Tools_SoundRecord_First", Icon::Rewind, Tone::Light, kRecorderButton},
    };
    for (const auto& b : buttons)
        addButton(pictures, QString::fromLatin1(b.stem), states, b.size, b.tone, iconContent(b.icon, 14),
                  palette::Mist);
    // The microphone icons in four colours (blue, green, red, yellow, as the voice words name
    // them), named as the window's table and the Record objects have them.
    const struct {
        const char* stem;
        QColor colour;
    } mics[] = {{"MIC1_", palette::Navy},
                {"MIC2_", palette::Green},
                {"MIc3_", palette::Red},
                {"MIC4_", palette::Amber}};
    for (const auto& mic : mics) {
        const QString stem = QString::fromLatin1(mic.stem);
        const Content content = [colour = mic.colour](QPainter& p, const QRectF& box, const QColor&) {
            drawIcon(p, Icon::Mic, box, colour);
        };
        pictures.push_back(
            {stem + QStringLiteral("Up"), face(kMicIcon, Tone::Light, State::Up, content, palette::Mist)});
        pictures.push_back({stem + QStringLiteral("Move"),
                            face(kMicIcon, Tone::Light, State::Move, content, palette::Mist)});
        pictures.push_back({stem + QStringLiteral("Down"),
                            face(kMicIcon, Tone::Light, State::Down, content, palette::Mist)});
        // On a page a Record object's icon is drawn through its mask ("MIC_TRABSPARENT") only
        // where the library holds the icon's own name with "Mask" as well.
        for (const char* state : {"Up", "Move", "Down"})
            pictures.push_back({stem + QLatin1String(state) + QStringLiteral("Mask"), micMask()});
    }
    pictures.push_back({QStringLiteral("MIC_TRABSPARENT"), micMask()});
    return pictures;
}

}  // namespace democourse::skin

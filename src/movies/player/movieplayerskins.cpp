/*
 * Turns the choice of look into plain data: places, picture names and tool tips for the movie
 * player's controls. One function picks the kind of skin, the other fills a MoviePlayerSkin by
 * starting from the default places, changing them for the kind, and only then building the buttons
 * from them. Nothing is drawn or loaded here. The order of the button lists is part of the
 * contract, because the window handles clicks by index.
 */
#include "movies/player/movieplayerskins.h"

namespace movies {
namespace {

// The prefix of the player's picture names.
QString p(const char* name) {
    // For example, p("Play_up") gives "MainForm_Tools_MediaPlayer_Play_up".
    return QStringLiteral("MainForm_Tools_MediaPlayer_") + QLatin1String(name);
}

// The toggle member is not given, so it keeps its default, false.
MovieButtonSkin button(QPoint place, const char* up, const char* down, const char* move, QString tip) {
    return {place, p(up), p(down), p(move), std::move(tip)};
}

}  // namespace

MovieSkinKind movieSkinKind(bool partnerBrandPack, qint16 skinStyle) {
    // Tested first, so a partner pack with skinStyle 1 still gets the partner skin.
    if (partnerBrandPack)
        return MovieSkinKind::Partner;
    return skinStyle == 1 ? MovieSkinKind::ProductLine : MovieSkinKind::Default;
}

MoviePlayerSkin moviePlayerSkin(MovieSkinKind kind, const std::function<QString(int)>& textOf) {
    const bool productLine = kind == MovieSkinKind::ProductLine;
    MoviePlayerSkin skin;
    skin.kind = kind;
    skin.background = p("Background");
    // Default places, then each skin's own: the partner skin moves the audio buttons by
    // (41, 31) and the line and zoom buttons by (41, 35).
    std::vector<QPoint> audio{{100, 313}, {160, 313}, {220, 313}};
    std::vector<QPoint> tools{{100, 348}, {160, 348}, {220, 348}, {349, 1}};
    skin.player = {10, 12, 346, 284};
    skin.positionSlider.place = {119, 390};
    skin.volumeSlider.place = {119, 425};
    if (kind == MovieSkinKind::Partner) {
        // The play button, for example, goes from (100, 313) to (141, 344).
        for (QPoint& place : audio)
            place += QPoint(41, 31);
        // Only previous, zoom and next are moved; zoom goes from (160, 348) to (201, 383). The
        // close button, at index 3, keeps its place here because closeAtRightEdge has its left
        // worked out from the background's width.
        for (int i = 0; i < 3; ++i)
            tools[static_cast<std::size_t>(i)] += QPoint(41, 35);
        skin.player = {59, 49, 333, 250};
        skin.closeAtRightEdge = true;
        skin.positionSlider.place = {160, 422};
        skin.volumeSlider.place = {160, 457};
    } else if (productLine) {
        // Both lists are replaced whole and must keep three and four places, since audio[2] and
        // tools[3] are read below.
        audio = {{177, 658}, {216, 658}, {253, 658}};
        tools = {{293, 658}, {443, 666}, {332, 658}, {853, 9}};
        skin.player = moviegeometry::ProductLineSmall;
        skin.positionSlider.place = {184, 597};
        skin.volumeSlider.place = {139, 719};
    }
    skin.audioButtons = {
        button(audio[0], "Play_up", "Play_Down", "Play_Move", textOf(114)),
        button(audio[1], "Pause_Up", "Pause_Down", "Pause_Move", textOf(113)),
        button(audio[2], "Stop_Up", "Stop_Down", "Stop_Move", textOf(112)),
    };
    // A button's position in this list is the index that the window's myButtonsClick switches on.
    skin.toolButtons = {
        button(tools[0], "First_UP", "First_Down", "First_Move",
               productLine ? QStringLiteral("Previous Subtitle") : textOf(136)),
        button(tools[1], "Zoom_Up", "Zoom_Down", "Zoom_Move", textOf(137)),
        button(tools[2], "Last_up", "Last_Down", "Last_Move",
               productLine ? QStringLiteral("Next Subtitle") : textOf(138)),
        button(tools[3], "Exit_Up", "Exit_Down", "Exit_Move", textOf(107)),
    };
    skin.positionSlider.background = p("Scroll1_BackGround");
    skin.positionSlider.thumb = p("Scroll1_Thumb");
    skin.volumeSlider.background = p(productLine ? "Scroll2_BackGround" : "Scroll1_BackGround");
    skin.volumeSlider.thumb = p(productLine ? "Scroll2_Thumb" : "Scroll1_Thumb");
    skin.bandShown = kind == MovieSkinKind::Default;
    skin.band = {15, 340};
    if (productLine) {
        // Appended after the four common buttons, mute gets index 4, so only the product line has
        // a fifth tool button. Its picture names are complete and do not go through p(), and its
        // hover picture is the up picture.
        skin.toolButtons.push_back({{395, 654},
                                    QStringLiteral("Mute_Up"),
                                    QStringLiteral("Mute_Down"),
                                    QStringLiteral("Mute_Up"),
                                    QStringLiteral("Mute Inactive"),
                                    true});
        skin.englishToggle = {{232, 91},
                              QStringLiteral("MediaPlayer_Translate_Up"),
                              QStringLiteral("MediaPlayer_Translate_Down"),
                              QString(),
                              QStringLiteral("English"),
                              true};
        skin.hideButton = {{375, 714},
                           QStringLiteral("Vscipt_show_Up"),
                           QStringLiteral("Vscipt_show_Down"),
                           QString(),
                           QStringLiteral("Video Scripts")};
        skin.panelClose = {{388, 82},
                           QStringLiteral("Vscipt_button_Up"),
                           QStringLiteral("Vscipt_button_Down"),
                           QString(),
                           QStringLiteral("Close Video Script")};
        skin.titleLabel = {282, 45, 449, 28};
        skin.timeLabel = {781, 575};
    }
    return skin;
}

}  // namespace movies

/*
 * Dresses the movie window for one of three skins and rearranges it when the film is zoomed or the
 * caption is shown or hidden. `applySkin` has to come first, because the other methods start from
 * the pictures, captions and positions it sets. Caption, button row and window height are changed
 * together so that the row stays directly below the picture or the caption. Whether the caption is
 * hidden is kept in the Hide button's own text for the classic and partner skins, and in
 * `hideMark_` for the product line's panel.
 */
#include "movies/player/movieplayerlayout.h"

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/player/videoview.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/windows/formroutines.h"

namespace movies {
namespace {

// These texts are state as well as labels: the code compares the button's caption with them to
// learn whether the caption is hidden, so setting and testing must use the same strings.
const QString kShowSubtitle = QStringLiteral("Show Subtitle");
const QString kHideSubtitle = QStringLiteral("Hide Subtitle");

// The window's size when the skin's background picture cannot be loaded.
QSize plainBackgroundSize(MovieSkinKind kind) {
    switch (kind) {
        case MovieSkinKind::Partner: return {451, 480};
        case MovieSkinKind::ProductLine: return moviegeometry::ProductLineWindow;
        case MovieSkinKind::Default: break;
    }
    return {366, 448};
}

}  // namespace

// One size and weight for both languages, so that a change of language changes the family alone.
QFont captionFont(const char* family) {
    QFont font{QString::fromLatin1(family)};
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

MoviePlayerLayout::MoviePlayerLayout(skins::PictureWidget& window, MoviePlayerControls& controls,
                                     const MoviePlayerSkin& skin, MoviePlayerFlavour flavour)
    : window_(window), c_(controls), skin_(skin), flavour_(flavour), hideMark_(kHideSubtitle) {
}

void placeProductLineWindow(QWidget& window) {
    // Resized first, since the centred position depends on the size.
    window.resize(moviegeometry::ProductLineWindow);
    skins::centerOverOpener(window);
}

QSize MoviePlayerLayout::backgroundSize() const {
    // Taken from the picture and not from the window, whose size is a different one while zoomed.
    return window_.picture().isNull() ? plainBackgroundSize(skin_.kind) : window_.picture().size();
}

bool MoviePlayerLayout::hideShowsSubtitle() const {
    return c_.cmdHide->caption() == kShowSubtitle;
}

void MoviePlayerLayout::normalizeHideCaption() {
    // Text other than exactly "Show Subtitle" counts as "Hide Subtitle", so the later comparisons
    // meet one of the two known strings.
    c_.cmdHide->setCaption(hideShowsSubtitle() ? kShowSubtitle : kHideSubtitle);
}

void MoviePlayerLayout::placeProductLinePlayer(bool large) {
    c_.mediaPlayer1->setGeometry(large ? moviegeometry::LargeRectangle : moviegeometry::ProductLineSmall);
}

// One routine dresses the window with any of the three skins.
void MoviePlayerLayout::applySkin(bool authorMode) {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    const QImage background = skins::loadResourcePicture(library, skin_.background);
    window_.setPicture(background);
    // Must come before the rest: the close button's place, the caption's width and, in the classic
    // skin, its top are read from the window's size.
    window_.resize(background.isNull() ? plainBackgroundSize(skin_.kind) : background.size());
    c_.mediaPlayer1->setGeometry(skin_.player);
    const QStringList audioCaptions{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop")};
    // The skin may not list more buttons than were made. Past the end of the captions, `value`
    // gives an empty text instead of failing.
    for (std::size_t i = 0; i < skin_.audioButtons.size(); ++i)
        dressButton(c_.myAudioButtons[i], skin_.audioButtons[i], audioCaptions.value(static_cast<int>(i)));
    const QStringList toolCaptions{QStringLiteral("<<"), QStringLiteral("Zoom"), QStringLiteral(">>"),
                                   QStringLiteral("x"), QStringLiteral("Mute")};
    for (std::size_t i = 0; i < skin_.toolButtons.size(); ++i)
        dressButton(c_.myButtons[i], skin_.toolButtons[i], toolCaptions.value(static_cast<int>(i)));
    // After the loop, because `dressButton` has just moved the button to the skin's own place.
    if (skin_.closeAtRightEdge)
        c_.myButtons[3]->move(window_.width() - c_.myButtons[3]->width(), 1);
    dressSlider(c_.hScrollMovie, skin_.positionSlider);
    dressSlider(c_.hScrollShuttle, skin_.volumeSlider);
    c_.pictureBandEffect->move(skin_.band);
    c_.pictureBandEffect->setVisible(skin_.bandShown);
    if (skin_.bandShown) {
        for (int n = 1; n <= 7; ++n) {
            const QImage frame = skins::loadResourcePicture(
                library, QStringLiteral("MainForm_Tools_MediaPlayer_band") + QString::number(n));
            // A picture that did not load is added too, as a null image, so positions keep
            // matching the numbers: band3 is at index 2.
            bandFrames_.push_back(frame);
        }
    }

    const int captionTop = window_.height();
    if (skin_.kind == MovieSkinKind::ProductLine) {
        c_.textBoxTranslate->hide();
        c_.cmdEnglish->hide();
        dressButton(c_.cmdHide, skin_.hideButton, QStringLiteral("Video Scripts"));
        dressButton(c_.cmdEnglishRelvano, skin_.englishToggle, QStringLiteral("English"));
        dressButton(c_.hideSubtitleRelvano, skin_.panelClose, QStringLiteral("x"));
        // Set whatever the skin says, because `MovieCaptions` reads the language from whether this
        // button is down.
        c_.cmdEnglishRelvano->setButtonStyle(skins::Button::ToggleStyle);
        // The title stays hidden only if the flavour follows the edition and the edition hides it.
        // The newer player does not follow it, so there the title shows.
        if (!flavourRules(flavour_).titleFollowsEdition ||
            !core::currentEditionBehaviour().productLineMovieTitleHidden) {
            c_.labeMovieTitle->setGeometry(skin_.titleLabel);
            c_.labeMovieTitle->show();
        }
        c_.labelTimer->move(skin_.timeLabel);
        c_.labelTimer->setText(QStringLiteral("00:00:00:00"));
        // After the text is set, so that the label is wide enough for the whole time.
        c_.labelTimer->adjustSize();
        c_.labelTimer->show();
        if (authorMode)
            c_.mediaPlayer1->move(0, 0);
        placeProductLinePlayer(largeMovieRectangleAtLoad(flavour_, core::currentEditionBehaviour()));
        // Needed after `placeProductLinePlayer`, which sets the position along with the size and
        // would leave the player away from the corner.
        if (authorMode)
            c_.mediaPlayer1->move(0, 0);
    } else {
        // The partner skin's caption starts at 480 whatever the height of its picture; the classic
        // one starts at the window's lower edge as it stands before the caption is added.
        const int top = skin_.kind == MovieSkinKind::Partner ? 480 : captionTop;
        c_.textBoxTranslate->setGeometry(0, top, window_.width(), kCaptionHeight);
        for (skins::Button* button : {c_.cmdHide, c_.cmdEnglish, c_.cmdMin}) {
            // The pictures carry no words, as the buttons' captions change while the window is
            // open.
            const QImage plain = skins::plainButtonPicture(QString(), false, QSize(90, 22));
            button->setPicture(plain);
            button->setPictureDown(skins::plainButtonPicture(QString(), true, QSize(90, 22)));
        }
        c_.cmdHide->setCaption(kHideSubtitle);
        // Names the language a click leads to, which fits the English captions at the start.
        c_.cmdEnglish->setCaption(QStringLiteral("Farsi"));
        c_.cmdMin->setCaption(QStringLiteral("Minimize"));
        const int row = top + kCaptionHeight;
        c_.cmdHide->move(0, row);
        c_.cmdEnglish->move(
            skin_.kind == MovieSkinKind::Partner ? window_.width() - c_.cmdEnglish->width() : 253, row);
        c_.cmdMin->move(c_.cmdHide->width(), row);
        for (skins::Button* button : {c_.cmdHide, c_.cmdEnglish, c_.cmdMin})
            button->refresh();
    }
    // A child made after its window is on screen stays hidden in Qt until it is shown explicitly.
    for (skins::Button* button : c_.myButtons)
        button->show();
    for (skins::Button* button : c_.myAudioButtons)
        button->show();
}

void MoviePlayerLayout::dressButton(skins::Button* button, const MovieButtonSkin& skin,
                                    const QString& plainCaption) {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    QImage up = skins::loadResourcePicture(library, skin.up);
    QImage down = skins::loadResourcePicture(library, skin.down);
    // A missing "up" picture replaces both, even if "down" was loaded, so that the two states look
    // alike in size and style.
    if (up.isNull()) {
        up = skins::plainButtonPicture(plainCaption, false, QSize(40, 28));
        down = skins::plainButtonPicture(plainCaption, true, QSize(40, 28));
    }
    button->setPicture(up);
    button->setPictureDown(down);
    if (!skin.move.isEmpty())
        button->setPictureMove(skins::loadResourcePicture(library, skin.move));
    if (skin.toggle)
        button->setButtonStyle(skins::Button::ToggleStyle);
    button->setToolTip(skin.toolTip);
    button->move(skin.place);
}

void MoviePlayerLayout::dressSlider(skins::NewHScrollBar* slider, const MovieSliderSkin& skin) {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    QImage background = skins::loadResourcePicture(library, skin.background);
    QImage thumb = skins::loadResourcePicture(library, skin.thumb);
    // Track and thumb are replaced independently: a missing track becomes a 220 by 14 grey bar, a
    // missing thumb a lighter 10 by 14 block.
    if (background.isNull()) {
        background = QImage(220, 14, QImage::Format_RGB32);
        background.fill(QColor(90, 90, 90));
    }
    if (thumb.isNull()) {
        thumb = QImage(10, 14, QImage::Format_RGB32);
        thumb.fill(QColor(220, 220, 220));
    }
    slider->setPicture(background);
    slider->setThumbPic(thumb);
    slider->move(skin.place);
    slider->init();
    slider->show();
}

void MoviePlayerLayout::enterZoomedLayout() {
    // Kept for `leaveZoomedLayout`, so it must be read before the resize, and the method should be
    // entered from the normal layout: a second call in a row would save the zoomed height.
    savedHeight_ = window_.height();
    const bool captionShown = c_.textBoxTranslate->isVisible();
    window_.resize(moviegeometry::ZoomedWidth, captionShown ? moviegeometry::ZoomedHeightWithCaption
                                                            : moviegeometry::ZoomedHeightWithoutCaption);
    c_.mediaPlayer1->setGeometry(moviegeometry::ZoomedPlayer);
    // The film goes to the front first and the buttons are raised after it, so they are not
    // covered where they overlap.
    c_.mediaPlayer1->raise();
    bandPaintingOff_ = true;
    c_.pictureBandEffect->hide();
    c_.textBoxTranslate->move((window_.width() - c_.textBoxTranslate->width()) / 2,
                              moviegeometry::ZoomedPlayer.height());
    zoomed_ = true;
    // Counted from the window's new height, which puts the buttons along the lower edge with or
    // without the caption.
    const int row = window_.height() - c_.cmdHide->height();
    c_.cmdEnglish->move(window_.width() - c_.cmdEnglish->width(), window_.height() - c_.cmdEnglish->height());
    c_.cmdEnglish->raise();
    c_.cmdHide->move(0, row);
    c_.cmdHide->raise();
    c_.cmdMin->move(c_.cmdHide->width(), row);
    c_.cmdMin->show();
    c_.cmdMin->raise();
    skins::centerForm(window_);
    window_.update();
}

void MoviePlayerLayout::leaveZoomedLayout() {
    const int captionHeight = c_.textBoxTranslate->height();
    const int hideHeight = c_.cmdHide->height();
    const QSize background = backgroundSize();
    if (skin_.kind == MovieSkinKind::ProductLine) {
        c_.textBoxTranslate->setGeometry(321, 573, 381, 60);
        c_.mediaPlayer1->setGeometry(59, 49, 333, 250);
        placeProductLineWindow(window_);
    } else if (skin_.kind == MovieSkinKind::Partner) {
        c_.textBoxTranslate->move(0, background.height());
        c_.mediaPlayer1->setGeometry(59, 49, 333, 250);
        window_.move(window_.x(), window_.y() - (captionHeight + hideHeight) / 2);
        window_.resize(background.width(), window_.height());
    } else {
        c_.textBoxTranslate->move(0, 448);
        c_.mediaPlayer1->setGeometry(8, 8, 347, 285);
        window_.move(window_.x(), window_.y() - (captionHeight + hideHeight) / 2);
        window_.resize(370, window_.height());
    }
    zoomed_ = false;
    const bool captionShown = c_.textBoxTranslate->isVisible();
    // The row goes below the caption if that shows, else directly below the background. With a
    // background of 448 and a caption of 60, that is 508 or 448.
    c_.cmdEnglish->move(253, captionShown ? background.height() + captionHeight : background.height());
    c_.cmdHide->move(c_.cmdHide->x(), c_.cmdEnglish->y());
    window_.resize(window_.width(), savedHeight_ > 0 ? savedHeight_ : window_.height());
    // The caption may have been shown or hidden while zoomed, so the saved height can be out of
    // date. With the Hide button visible, the window ends at its lower edge instead: a row at 508
    // and a button 22 high give 530.
    if (c_.cmdHide->isVisible())
        window_.resize(window_.width(), c_.cmdHide->y() + hideHeight);
    c_.cmdMin->hide();
    skins::centerForm(window_);
}

void MoviePlayerLayout::cmdHideClick() {
    if (skin_.kind == MovieSkinKind::ProductLine) {
        // The product line's button is not relabelled, so the mark decides: "Show Subtitle" means
        // that the panel is closed and this click opens it.
        if (hideMark_ == kShowSubtitle) {
            c_.pictureSubTitle->setPicture(skins::loadResourcePicture(
                core::appState().edition.resourceDllHandle.get(), QStringLiteral("Vscipte_background")));
            c_.pictureSubTitle->setGeometry(moviegeometry::CaptionPanel);
            c_.pictureSubTitle->show();
            c_.pictureSubTitle->raise();
            c_.textBoxTranslate->lower();
            hideMark_ = kHideSubtitle;
            // The button is away while the panel is open; the panel's own close button brings it
            // back.
            c_.cmdHide->hide();
        } else {
            hideMark_ = kShowSubtitle;
            c_.textBoxTranslate->hide();
            c_.pictureSubTitle->hide();
        }
        return;
    }
    QLabel* label = c_.textBoxTranslate;
    if (c_.cmdHide->caption() == kShowSubtitle) {
        label->show();
        c_.cmdHide->setCaption(kHideSubtitle);
        // With the label at 448 and 60 high and a button of 22, showing gives a window of 530 with
        // the row at 508. Hiding takes off the 60, for 470, and moves the row up to 448.
        window_.resize(window_.width(), label->y() + label->height() + c_.cmdHide->height());
        c_.cmdHide->move(c_.cmdHide->x(), label->y() + label->height());
    } else {
        c_.cmdHide->setCaption(kShowSubtitle);
        window_.resize(window_.width(), window_.height() - label->height());
        // The row takes the label's place. The label keeps its position while hidden, which is
        // what the other branch relies on to put the row back.
        c_.cmdHide->move(c_.cmdHide->x(), label->y());
        label->hide();
    }
    c_.cmdHide->refresh();
    // The language and Minimize buttons share the row, so they take the Hide button's new height
    // and keep their own horizontal place.
    c_.cmdEnglish->move(c_.cmdEnglish->x(), c_.cmdHide->y());
    c_.cmdMin->move(c_.cmdMin->x(), c_.cmdHide->y());
    skins::centerForm(window_);
}

void MoviePlayerLayout::hideSubtitleRelvanoClick() {
    // Without this mark the next click on the button would take the closing branch of
    // `cmdHideClick` and the panel would not open.
    hideMark_ = kShowSubtitle;
    c_.textBoxTranslate->hide();
    c_.pictureSubTitle->hide();
    c_.cmdHide->show();
}

}  // namespace movies

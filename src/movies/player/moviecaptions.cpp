/*
 * Turns a subtitle line into caption text in the chosen language and keeps the caption label's
 * font in step with that choice. A click on either language button ends in `setCheckEnglish`,
 * which records the choice and lets `checkEnglishChanged` set the fonts and then run the callback.
 * The caption on show is not rewritten here on a change: whoever gets the callback fetches the new
 * text with `captionOf` and hands it to `setText`. The controls and the subtitle list are held by
 * reference, so they must outlive the object.
 */
#include "movies/player/moviecaptions.h"

#include <QFontMetricsF>
#include <QLabel>

#include "core/editions/editionbehaviour.h"
#include "coursedata/subtitles/subtitleline.h"
#include "movies/player/movieplayercontrols.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/subtitles/captionmaker.h"
#include "skins/button/button.h"

namespace movies {

MovieCaptions::MovieCaptions(MoviePlayerControls& controls, MovieSkinKind skin,
                             const coursedata::SubtitleList& lines, const coursedata::PersianShaper& shaper,
                             std::function<void()> languageChanged)
    : c_(controls),
      skin_(skin),
      lines_(lines),
      maker_(std::make_unique<CaptionMaker>(
          shaper,
          [this](const QString& glyphs) {
              // The font is read at the time of measuring, so widths follow the language in force
              // and not the font the label started with.
              return QFontMetricsF(skinCaptionLabel()->font()).horizontalAdvance(glyphs);
          })),
      languageChanged_(std::move(languageChanged)) {
}

// Defined here because `unique_ptr` needs the complete `CaptionMaker` to delete it, and the header
// just declares that class.
MovieCaptions::~MovieCaptions() = default;

QString MovieCaptions::captionOf(int line) const {
    return maker_->caption(lines_.at(line), checkEnglish_ == 1, conversionFont_);
}

QLabel* MovieCaptions::skinCaptionLabel() const {
    return skin_ == MovieSkinKind::ProductLine ? c_.textBoxTranslateRelvano : c_.textBoxTranslate;
}

void MovieCaptions::setText(const QString& caption) {
    skinCaptionLabel()->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MovieCaptions::cmdEnglishClick() {
    const QString caption = c_.cmdEnglish->caption();
    const bool french = core::currentEditionBehaviour().frenchMovieTranslation;
    // The button names the language a click leads to. With "Farsi" showing, a click sets 1 and
    // shows "English"; the next click finds "English", shows "Farsi" and sets 0. "French" is
    // accepted as well, since an edition may put it in place of "English".
    if (caption.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0 ||
        caption.compare(QStringLiteral("French"), Qt::CaseInsensitive) == 0) {
        if (skin_ != MovieSkinKind::ProductLine)
            c_.cmdEnglish->setCaption(QStringLiteral("Farsi"));
        setCheckEnglish(0);
    } else {
        c_.cmdEnglish->setCaption(french ? QStringLiteral("French") : QStringLiteral("English"));
        setCheckEnglish(1);
    }
    c_.cmdEnglish->refresh();
}

void MovieCaptions::cmdEnglishRelvanoClick() {
    const bool down = c_.cmdEnglishRelvano->isButtonDown();
    c_.cmdEnglishRelvano->setToolTip(down ? QStringLiteral("Farsi") : QStringLiteral("English"));
    setCheckEnglish(down ? 1 : 0);
}

void MovieCaptions::setCheckEnglish(int value) {
    // An unchanged value stops here, so the callback runs for real changes alone.
    if (value == checkEnglish_)
        return;
    checkEnglish_ = value;
    checkEnglishChanged();
}

// `CheckEnglish_Click`: the caption labels' fonts for the language, and the product line's
// conversion font, which once chosen stays for the window's life.
void MovieCaptions::checkEnglishChanged() {
    const bool french = core::currentEditionBehaviour().frenchMovieTranslation;
    QFont arial = captionFont("Arial");
    QFont persian = captionFont("Deh_Iran");
    if (skin_ == MovieSkinKind::ProductLine) {
        c_.textBoxTranslate->setLayoutDirection(Qt::LeftToRight);
        if (checkEnglish_ == 1) {
            c_.textBoxTranslateRelvano->setFont(persian);
            conversionFont_ = QStringLiteral("flash");
        } else {
            c_.textBoxTranslate->setFont(arial);
            c_.textBoxTranslateRelvano->setFont(arial);
        }
    } else if (checkEnglish_ == 1) {
        if (french)
            c_.cmdEnglish->setCaption(QStringLiteral("French"));
        c_.textBoxTranslate->setFont(persian);
    } else {
        c_.textBoxTranslate->setLayoutDirection(Qt::LeftToRight);
        c_.textBoxTranslate->setFont(arial);
    }
    // Last on purpose: captions are measured with the label's font, so text made before the fonts
    // changed would be fitted to the old widths. The callback may be empty.
    if (languageChanged_)
        languageChanged_();
}

}  // namespace movies

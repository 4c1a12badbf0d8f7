#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "movies/player/movieplayerskins.h"

class QLabel;

namespace coursedata {
class PersianShaper;
class SubtitleList;
}  // namespace coursedata

namespace movies {

class CaptionMaker;
struct MoviePlayerControls;

// The movie player's caption: the line's text in the language chosen (`CheckEnglish`: 0 the
// English line, 1 the Persian translation), put into the skin's caption label, and the
// language buttons with the labels' fonts for the language.
class MovieCaptions {
public:
    // `languageChanged` runs when the learner chose the other language.
    MovieCaptions(MoviePlayerControls& controls, MovieSkinKind skin, const coursedata::SubtitleList& lines,
                  const coursedata::PersianShaper& shaper, std::function<void()> languageChanged);
    ~MovieCaptions();

    // The caption of a line in the language chosen now (`GetCaption`).
    QString captionOf(int line) const;
    // Puts a caption into the skin's caption label.
    void setText(const QString& caption);

    // `cmdEnglish_Click` and `CmdEnglishRelvano_Click`.
    void cmdEnglishClick();
    void cmdEnglishRelvanoClick();
    int checkEnglish() const { return checkEnglish_; }
    // The product line's conversion font, which once chosen stays for the window's life.
    QString conversionFont() const { return conversionFont_; }

private:
    QLabel* skinCaptionLabel() const;
    void setCheckEnglish(int value);
    void checkEnglishChanged();

    MoviePlayerControls& c_;
    MovieSkinKind skin_;
    const coursedata::SubtitleList& lines_;
    std::unique_ptr<CaptionMaker> maker_;
    std::function<void()> languageChanged_;
    int checkEnglish_ = 0;
    QString conversionFont_;
};

}  // namespace movies

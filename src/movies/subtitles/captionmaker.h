#pragma once
#include <QString>

#include "coursedata/persian/persianwrap.h"
#include "coursedata/subtitles/subtitleline.h"

namespace coursedata {
class PersianShaper;
}

namespace movies {

// `GetCaption`: the caption of a subtitle line. English: the line's English text as stored,
// with any speaker prefix. Persian: the keheh turned into the kaf (the legacy caption fonts
// draw the kaf only), broken into lines that fit the measuring width, and converted for the
// legacy font when a conversion font is given (the product-line skin's "flash"); with none,
// no letter is converted. Lines are separated by CR LF.
class CaptionMaker {
public:
    static constexpr double MeasureWidth = 365;  // `Picture1`'s inner width in pixels

    // `textWidth` measures in the caption label's font.
    CaptionMaker(const coursedata::PersianShaper& shaper, coursedata::TextWidthFunction textWidth);

    QString caption(const coursedata::SubtitleLine& line, bool persian, const QString& conversionFont) const;

    // Every keheh (Windows-1256 152) as kaf (223).
    static QString withKafForKeheh(QString text);

private:
    const coursedata::PersianShaper& shaper_;
    coursedata::PersianWrap wrap_;
};

}  // namespace movies

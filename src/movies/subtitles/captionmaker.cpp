#include "movies/subtitles/captionmaker.h"

#include "coursedata/persian/persianshaper.h"

namespace movies {

CaptionMaker::CaptionMaker(const coursedata::PersianShaper& shaper, coursedata::TextWidthFunction textWidth)
    : shaper_(shaper), wrap_(shaper, std::move(textWidth)) {
}

QString CaptionMaker::withKafForKeheh(QString text) {
    return text.replace(QChar(0x06A9), QChar(0x0643));
}

QString CaptionMaker::caption(const coursedata::SubtitleLine& line, bool persian,
                              const QString& conversionFont) const {
    if (!persian)
        return line.english;
    QString wrapped =
        wrap_.wrapPersianText(withKafForKeheh(line.persian), MeasureWidth, conversionFont, true, false);
    // Every wrapped line ends in CR LF; the label would show the last one as an empty line.
    if (wrapped.endsWith(QStringLiteral("\r\n")))
        wrapped.chop(2);
    return shaper_.convertPersianLines(wrapped, conversionFont, true);
}

}  // namespace movies

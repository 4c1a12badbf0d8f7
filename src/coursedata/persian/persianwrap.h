#pragma once
#include <QString>
#include <functional>

namespace coursedata {

class PersianShaper;

// The width of a glyph string in the font and units of the box the text will be drawn in
// (the program measures with Qt font metrics).
using TextWidthFunction = std::function<double(const QString& glyphs)>;

// Breaks logical Persian text into lines that fit `width` once shaped (Module3). Both results
// are logical text; the caller shapes them with PersianShaper::convertPersianLines.
class PersianWrap {
public:
    PersianWrap(const PersianShaper& shaper, TextWidthFunction textWidth);

    // Every paragraph (CR LF separated) broken into lines ending in CR LF. A line ended by
    // wrapping is framed by one space on each side and justified when `justify` is set; the
    // last line of a paragraph is kept as it is. A group from "$" to "$" stays on one line.
    QString wrapPersianText(const QString& text, double width, const QString& fontName, bool convert,
                            bool justify) const;

    // The line widened towards `width` with stretching characters first, then extra spaces
    // between words. Unchanged unless `justify` is set and the font name is not blank.
    QString justifyPersianLine(const QString& line, double width, const QString& fontName,
                               bool justify) const;

private:
    double unitWidth(const QString& paragraph, qsizetype start, const QString& unit, const QString& fontName,
                     bool convert) const;
    QString stretchLine(QString line, qsizetype steps, const QString& fontName) const;

    const PersianShaper& shaper_;
    TextWidthFunction textWidth_;
};

}  // namespace coursedata

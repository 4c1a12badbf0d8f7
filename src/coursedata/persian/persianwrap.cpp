#include "coursedata/persian/persianwrap.h"

#include <QStringList>
#include <cmath>

#include "coursedata/persian/persianshaper.h"
#include "platform/text/codepages.h"

namespace coursedata {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// A stretch that finds no joint this many times in a row of attempts gives up.
constexpr int MaxFruitlessStretches = 301;

// How many times `piece` fits into `room`; none when the piece has no width.
qsizetype fitCount(double room, double piece) {
    if (piece <= 0.0)
        return 0;
    const double count = std::floor(room / piece);
    return count > 0.0 ? static_cast<qsizetype>(count) : 0;
}

}  // namespace

PersianWrap::PersianWrap(const PersianShaper& shaper, TextWidthFunction textWidth)
    : shaper_(shaper), textWidth_(std::move(textWidth)) {
}

QString PersianWrap::wrapPersianText(const QString& text, double width, const QString& fontName, bool convert,
                                     bool justify) const {
    if (text.isEmpty())
        return {};
    QString result;
    for (const QString& paragraphText : text.split(CrLf)) {
        const QString s = paragraphText + u' ';
        qsizetype lineStart = 0;
        double lineWidth = 0.0;
        qsizetype pos = 0;
        while (pos < s.size()) {
            const qsizetype space = s.indexOf(u' ', pos);
            QString unit = s.mid(pos, space - pos);
            qsizetype next = space + 1;
            // A unit with a single "$" opens a group that runs to the next "$"; the character
            // after that "$" is passed over like a space.
            if (unit.count(u'$') == 1) {
                const qsizetype closing = s.indexOf(u'$', pos + 1);
                if (closing >= 0) {
                    unit = s.mid(pos, closing - pos + 1);
                    next = closing + 2;
                }
            }
            const double w = unitWidth(s, pos, unit, fontName, convert);
            if (lineWidth + w < width) {
                lineWidth += w;
            } else {
                const QString line = s.mid(lineStart, pos - lineStart);
                result += u' ' + justifyPersianLine(line, width, fontName, justify) + u' ' + CrLf;
                lineStart = pos;
                lineWidth = w;
            }
            pos = next;
        }
        result += s.mid(lineStart, s.size() - 1 - lineStart) + CrLf;
    }
    return result;
}

// The width a unit adds to its line: a space and the shaped unit. A shaped unit that shows a
// "$" is measured as its group: nothing when the group is marked hidden by a "-", else the
// character after the closing "$" and the group's own text.
double PersianWrap::unitWidth(const QString& paragraph, qsizetype start, const QString& unit,
                              const QString& fontName, bool convert) const {
    const QString shaped = shaper_.convertPersianText(unit, fontName, convert);
    const qsizetype firstMark = shaped.indexOf(u'$');
    if (firstMark < 0)
        return textWidth_(u' ' + shaped);
    const qsizetype secondMark = shaped.indexOf(u'$', firstMark + 1);
    if (secondMark >= 0) {
        const qsizetype hiddenAt = secondMark - firstMark;  // position (second - first + 1), from 1
        if (hiddenAt < shaped.size() && shaped[hiddenAt] == u'-')
            return 0.0;
    }
    const qsizetype opening = unit.indexOf(u'$');
    const qsizetype closing = unit.indexOf(u'$', opening + 1);
    QString after;
    QString group;
    if (closing >= 0) {
        after = paragraph.mid(start + closing + 1, 1);
        group = unit.mid(opening + 2, closing - opening - 2);
    } else {
        group = unit.mid(opening + 2);
    }
    return textWidth_(u' ' + shaper_.convertPersianText(after, fontName, convert) +
                      shaper_.convertPersianText(group, fontName, convert));
}

QString PersianWrap::justifyPersianLine(const QString& line, double width, const QString& fontName,
                                        bool justify) const {
    if (!justify || fontName.trimmed().isEmpty())
        return line;
    const QString kashidaGlyph = platform::decodeText("\x83", platform::CodePage::Windows1256);
    const qsizetype steps = fitCount(width - textWidth_(shaper_.convertPersianText(line, fontName, true)),
                                     textWidth_(kashidaGlyph));
    QString result = stretchLine(line, steps, fontName);

    qsizetype spaces = fitCount(width - textWidth_(shaper_.convertPersianText(result, fontName, true)),
                                textWidth_(QStringLiteral(" ")));
    // One more space per word gap, gap after gap, starting over at the first gap.
    qsizetype pos = 0;
    while (spaces-- > 0) {
        qsizetype gap = result.indexOf(u' ', pos);
        if (gap < 0)
            gap = result.indexOf(u' ');
        if (gap < 0)
            break;
        while (gap + 1 < result.size() && result[gap + 1] == u' ')
            ++gap;
        result.insert(gap + 1, u' ');
        pos = gap + 2;
    }
    return result;
}

// Stretches `steps` words of the line, word after word (a word runs up to and including its
// space), starting over at the line's beginning when no space is left.
QString PersianWrap::stretchLine(QString line, qsizetype steps, const QString& fontName) const {
    qsizetype pos = 0;
    int fruitless = 0;
    while (steps > 0 && fruitless < MaxFruitlessStretches) {
        const qsizetype space = line.indexOf(u' ', pos);
        if (space < 0) {
            pos = 0;
            ++fruitless;
            continue;
        }
        const QString word = line.mid(pos, space - pos + 1);
        bool stretched = false;
        const QString longer = shaper_.stretchPersianWord(word, fontName, stretched);
        if (stretched) {
            line.replace(pos, word.size(), longer);
            pos += longer.size();
            --steps;
        } else {
            ++fruitless;
            pos = space + 1;
        }
    }
    return line;
}

}  // namespace coursedata

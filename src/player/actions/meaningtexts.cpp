/*
 * Works out where the meaning label stands and which text it shows, from the object's fields, the
 * edition and the sizes passed in. The functions keep no state and leave the object unchanged.
 */
#include "player/actions/meaningtexts.h"

#include "coursedata/pageobjects/pageobject.h"
#include "platform/text/texttrim.h"

namespace player {

QPoint labelPlace(const coursedata::PageObject& object, QSize label, int hScroll, int vScroll,
                  int surfaceWidth) {
    int y = object.top - label.height() - vScroll;
    // With top 30, a label 40 high and no scroll, y is -10, so the label goes under the object.
    if (y < 0)
        y = object.bottom - vScroll;
    int x = object.left - hScroll;
    // A label wider than the surface gets a negative x: its right end stays in view.
    if (x + label.width() > surfaceWidth)
        x = surfaceWidth - label.width();
    return {x, y};
}

QString cleanMeaning(const QString& meaningPart, const core::EditionBehaviour& edition) {
    QString meaning = coursedata::fieldText(meaningPart);
    if (!edition.meaningsKeepLineBreaks)
        meaning = platform::trimSpaces(meaning.remove(QStringLiteral("\r\n")));
    if (edition.wordsWithoutApostrophes)
        meaning.remove(u'\'');
    return meaning;
}

QString edition14LookupWord(const QString& picID) {
    const QString name = coursedata::trimmedFieldText(picID);
    // A negative count would make left() return the whole name, hence the lower limit of 0.
    QString word = name.left(std::max<qsizetype>(0, name.size() - 4)).toUpper();
    qsizetype end = word.size();
    // "cat_02.wav" has become "CAT_02" and ends as "CAT"; "12.wav" stays "12".
    while (end > 0 && !(word[end - 1] >= u'A' && word[end - 1] <= u'Z'))
        --end;
    return end > 0 ? word.left(end) : word;
}

QString designInformation(int index, const coursedata::PageObject& object) {
    const QString eol = QStringLiteral("\r\n");
    return QStringLiteral("ID = ") + QString::number(index) + eol + QStringLiteral("Left: \t") +
           QString::number(object.left) + eol + QStringLiteral("Top: \t") + QString::number(object.top) +
           eol + QStringLiteral("Width: \t") + QString::number(object.right - object.left) + eol +
           QStringLiteral("height: \t") + QString::number(object.bottom - object.top) + eol;
}

}  // namespace player

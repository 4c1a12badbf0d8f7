/*
 * Finds the script lines in a page's object list and takes their texts, numbers and start times
 * apart. dialogueLinesOf is the shared filter: it returns indexes into the list, so a result holds
 * only while the list stays unchanged. The highest line number, the word commands and the search
 * by number walk that result in page order, and nothing is kept between calls.
 */
#include "player/audio/dialoguelines.h"

#include <cmath>

#include "coursedata/progress/progressrecorder.h"

namespace player {

bool isDialogueLine(const coursedata::PageObject& object) {
    return coursedata::isScriptLine(object);
}

bool isWordLine(const coursedata::PageObject& object) {
    return isDialogueLine(object) && object.solid != 0;
}

QString meaningPartOf(const QString& text) {
    const qsizetype cut = text.indexOf(QStringLiteral("//"));
    return cut < 0 ? text : text.left(cut);
}

QString englishPartOf(const QString& text) {
    const qsizetype cut = text.indexOf(QStringLiteral("//"));
    return cut < 0 ? QString() : text.mid(cut + 2);
}

std::optional<QString> englishPart(const QString& text) {
    const QString plain = coursedata::fieldText(text);
    // "word//" passes this test and gives an empty text, while "word" gives nothing;
    // rolePlayWordCommands therefore adds a bare "/" for the first and skips the second.
    if (!plain.contains(QStringLiteral("//")))
        return std::nullopt;
    return englishPartOf(plain).trimmed();
}

QString meaningPart(const QString& text) {
    return meaningPartOf(coursedata::fieldText(text)).trimmed();
}

QString withoutExtension(const QString& soundFile) {
    const QString name = coursedata::trimmedFieldText(soundFile);
    // "abc.wav" has 7 characters, so 3 are kept: "abc". The floor of 0 matters because left() with
    // a negative count returns the whole string.
    return name.left(qMax<qsizetype>(0, name.size() - 4));
}

std::vector<int> dialogueLinesOf(const coursedata::PageObjectList& objects, const QString& waveFileName) {
    std::vector<int> lines;
    const QString wanted = coursedata::trimmedFieldText(waveFileName);
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (isDialogueLine(objects[i]) && coursedata::trimmedFieldText(objects[i].picID) == wanted)
            lines.push_back(i);
    }
    return lines;
}

int getMaxRolePlay(const coursedata::PageObjectList& objects, const QString& waveFileName) {
    // Without this test a blank name would match the dialogue lines whose PicID is blank.
    if (coursedata::trimmedFieldText(waveFileName).isEmpty())
        return 0;
    int highest = 0;
    for (const int i : dialogueLinesOf(objects, waveFileName))
        highest = qMax(highest, coursedata::scriptLineNumber(objects[i]));
    return highest;
}

QString rolePlayWordCommands(const coursedata::PageObjectList& objects, const QString& waveFileName) {
    QString words;
    for (const int i : dialogueLinesOf(objects, waveFileName)) {
        if (const std::optional<QString> english = englishPart(objects[i].text))
            words += *english + u'/';
    }
    return words;
}

qint32 getNextRoleStartTime(const coursedata::PageObjectList& objects, int roleNumber,
                            const QString& waveFileName) {
    const std::optional<int> line = findRoleLine(objects, waveFileName, roleNumber);
    return line ? coursedata::scriptLineStartMs(objects[*line]) : 0;
}

std::optional<int> findRoleLine(const coursedata::PageObjectList& objects, const QString& waveFileName,
                                int roleNumber) {
    // When two lines share a number, the earlier one on the page wins.
    for (const int i : dialogueLinesOf(objects, waveFileName)) {
        if (coursedata::scriptLineNumber(objects[i]) == roleNumber)
            return i;
    }
    return std::nullopt;
}

}  // namespace player

#include "player/audio/dialoguelines.h"

#include <QRegularExpression>
#include <cmath>

namespace player {

namespace {
constexpr qint16 DialogueLineAssociate = 14;
}  // namespace

QString fieldText(const QString& field) {
    return QString(field).remove(QChar(0)).trimmed();
}

qint32 fieldNumber(const QString& field) {
    static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(fieldText(field));
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).toDouble();
    if (!std::isfinite(value) || std::abs(value) > 2147483647.0)
        return 0;
    return static_cast<qint32>(std::nearbyint(value));
}

bool isDialogueLine(const coursedata::PageObject& object) {
    return object.isType(coursedata::PageObjectType::SoundHL) && object.associate == DialogueLineAssociate;
}

bool isWordLine(const coursedata::PageObject& object) {
    return isDialogueLine(object) && object.solid != 0;
}

bool isShownToLearner(const coursedata::PageObject& object, bool filterContent) {
    return !object.invisible && !(object.invisibleErshad && filterContent);
}

qint32 lineStartMs(const coursedata::PageObject& line) {
    return fieldNumber(line.picDown);
}

qint32 lineEndMs(const coursedata::PageObject& line) {
    return fieldNumber(line.picMove);
}

qint32 lineNumber(const coursedata::PageObject& line) {
    return fieldNumber(line.picmask);
}

std::optional<QString> englishPart(const QString& text) {
    const QString plain = QString(text).remove(QChar(0));
    const qsizetype separator = plain.indexOf(QStringLiteral("//"));
    if (separator < 0)
        return std::nullopt;
    return plain.mid(separator + 2).trimmed();
}

QString meaningPart(const QString& text) {
    const QString plain = QString(text).remove(QChar(0));
    const qsizetype separator = plain.indexOf(QStringLiteral("//"));
    return (separator < 0 ? plain : plain.left(separator)).trimmed();
}

QString withoutExtension(const QString& soundFile) {
    const QString name = fieldText(soundFile);
    return name.left(qMax<qsizetype>(0, name.size() - 4));
}

std::vector<int> dialogueLinesOf(const coursedata::PageObjectList& objects, const QString& waveFileName) {
    std::vector<int> lines;
    const QString wanted = fieldText(waveFileName);
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (isDialogueLine(objects[i]) && fieldText(objects[i].picID) == wanted)
            lines.push_back(i);
    }
    return lines;
}

int getMaxRolePlay(const coursedata::PageObjectList& objects, const QString& waveFileName) {
    if (fieldText(waveFileName).isEmpty())
        return 0;
    int highest = 0;
    for (const int i : dialogueLinesOf(objects, waveFileName))
        highest = qMax(highest, lineNumber(objects[i]));
    return highest;
}

QString getCnCRolePlay(const coursedata::PageObjectList& objects, const QString& waveFileName) {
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
    return line ? lineStartMs(objects[*line]) : 0;
}

std::optional<int> findRoleLine(const coursedata::PageObjectList& objects, const QString& waveFileName,
                                int roleNumber) {
    for (const int i : dialogueLinesOf(objects, waveFileName)) {
        if (lineNumber(objects[i]) == roleNumber)
            return i;
    }
    return std::nullopt;
}

}  // namespace player

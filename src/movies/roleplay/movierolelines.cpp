#include "movies/roleplay/movierolelines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "coursedata/text/textcleaners.h"

namespace movies {

bool isRoleLine(const coursedata::SubtitleLine& line, const QString& role) {
    if (role == QStringView(kAllRoles))
        return true;
    return line.speaker.trimmed().compare(role.trimmed(), Qt::CaseInsensitive) == 0;
}

bool isTaggedLine(const coursedata::SubtitleLine& line, const QString& role) {
    return !line.speaker.trimmed().isEmpty() && isRoleLine(line, role);
}

QString replaceWordsFromScriptDictionary(const QString& phrase,
                                         const std::function<QString(const QString& word)>& lookUp) {
    if (!lookUp)
        return phrase;
    const QStringList words = (phrase.trimmed() + u' ').split(u' ');
    std::vector<coursedata::TitlePair> found;
    for (QString word : words) {
        word.remove(u'.').remove(u',').remove(u';');
        if (word.isEmpty())
            continue;  // an empty find text would change the phrase everywhere
        const QString answer = lookUp(word);
        if (!answer.isEmpty())
            found.push_back({word, answer});
    }
    QString result = phrase;
    for (const coursedata::TitlePair& pair : found)
        result.replace(pair.find, pair.replace, Qt::CaseSensitive);
    return result;
}

QString expectedSentence(const QString& english, const std::vector<coursedata::TitlePair>& titlePairs,
                         const std::function<QString(const QString& word)>& lookUp) {
    const qsizetype colon = english.indexOf(u':');
    QString sentence = colon < 0 ? english : english.mid(colon + 1);
    for (const coursedata::TitlePair& pair : titlePairs) {
        if (!pair.find.isEmpty())
            sentence.replace(pair.find, pair.replace, Qt::CaseSensitive);
    }
    return replaceWordsFromScriptDictionary(coursedata::normalizeSpaces(sentence), lookUp);
}

TagGeometry tagGeometry(int sliderLeft, int sliderWidth, int thumbWidth, const coursedata::SubtitleLine& line,
                        double durationSeconds) {
    if (!(durationSeconds > 0))
        return {sliderLeft, 0};
    const double start = line.start / 1000.0;
    const double length = (qint64{line.end} - line.start) / 1000.0;
    const double whole = std::floor(durationSeconds);
    const double measure = whole >= 1 ? whole : durationSeconds;
    // A line outside the film (a subtitle file made for a longer cut, a film whose length is
    // read wrong) would put its tag far off the slider, at places an int cannot hold: the
    // tag stays on the slider, at most as wide as it.
    const double along = std::clamp(start / durationSeconds, 0.0, 1.0);
    const double share = std::clamp(length / measure, 0.0, 1.0);
    TagGeometry tag;
    tag.left = sliderLeft + qRound((sliderWidth - thumbWidth) * along);
    tag.width = qRound(sliderWidth * share);
    return tag;
}

QString movieSoundFile(const QString& moviePath) {
    return moviePath.mid(moviePath.lastIndexOf(u'\\') + 1);
}

}  // namespace movies

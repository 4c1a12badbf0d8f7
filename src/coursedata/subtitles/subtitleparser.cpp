#include "coursedata/subtitles/subtitleparser.h"

#include "coursedata/subtitles/subtitlenumbers.h"
#include "coursedata/subtitles/textlinecoding.h"
#include "platform/text/codepages.h"

namespace coursedata {
namespace {

using platform::CodePage;

const QString kTitleWord = QStringLiteral("MovieTitle");

bool isTitleLine(const QString& line) {
    return line.contains(kTitleWord, Qt::CaseInsensitive);
}

void readNewerTitle(const QString& line, SubtitleContent& content) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return;
    const qsizetype slash = line.indexOf(u'/', colon + 1);
    if (slash < 0) {
        content.title = line.mid(colon + 1);
        return;
    }
    content.title = line.mid(colon + 1, slash - colon - 1).trimmed();
    QString pairs = line.mid(slash + 1);
    if (!pairs.endsWith(u','))
        pairs += u',';
    if (!pairs.contains(u'=') || pairs.trimmed().isEmpty())
        return;
    QStringList pieces = pairs.split(u',');
    pieces.removeLast();  // after the closing ","
    for (const QString& piece : pieces) {
        const qsizetype equals = piece.indexOf(u'=');
        if (equals < 0)
            content.titlePairs.push_back({piece, piece});  // changes nothing
        else
            content.titlePairs.push_back({piece.left(equals), piece.mid(equals + 1)});
    }
}

void readOlderTitle(const QString& line, SubtitleContent& content) {
    const qsizetype colon = line.indexOf(u':');
    if (colon >= 0)
        content.title = line.mid(colon + 1).remove(u'/');
}

QString speakerOf(const QString& english, bool hasPersianField, SubtitleFlavour flavour,
                  const SubtitleList& before) {
    if (!hasPersianField || flavour == SubtitleFlavour::MovieGame)
        return {};
    const qsizetype colon = english.indexOf(u':');
    if (colon >= 0) {
        const QString speaker = english.left(colon);
        if (flavour == SubtitleFlavour::NewerPlayer && speaker.trimmed().toUpper() == kTitleWord.toUpper())
            return {};
        return speaker;
    }
    // The newer player: one prefix covers the lines that follow it.
    if (flavour == SubtitleFlavour::NewerPlayer && !english.trimmed().isEmpty())
        return before.at(before.lastIndex()).speaker;
    return {};
}

// A subtitle line's fields. A line with a single "/" holds its text before the "/" as the
// English text and the rest as the Persian text, with no end: so a title line the author typed
// ("MovieTitle:...", "/", the pairs) is kept whole and a save writes it back behind two zero
// times. With two "/" there is no Persian field; anything after a fourth "/" is dropped.
SubtitleLine subtitleLineOf(const QString& line, SubtitleFlavour flavour, const SubtitleList& before) {
    const QStringList fields = line.split(u'/');
    SubtitleLine entry;
    entry.start = leadingWholeNumber(fields[0]);
    bool hasPersianField = true;
    if (fields.size() == 2) {
        entry.english = fields[0];
        entry.persian = fields[1];
    } else {
        entry.end = leadingWholeNumber(fields[1]);
        entry.english = fields[2];
        hasPersianField = fields.size() > 3;
        entry.persian = fields.value(3);
    }
    entry.speaker = speakerOf(entry.english, hasPersianField, flavour, before);
    return entry;
}

}  // namespace

SubtitleContent parseSubtitleLines(const QStringList& lines, SubtitleFlavour flavour, bool authorMode) {
    SubtitleContent content;
    for (const QString& line : lines) {
        if (content.lines.lastIndex() >= SubtitleList::MaxIndex)
            break;
        if (isTitleLine(line)) {
            if (flavour == SubtitleFlavour::NewerPlayer)
                readNewerTitle(line, content);
            else
                readOlderTitle(line, content);
        }
        if (!line.contains(u'/')) {
            SubtitleLine other;
            other.english = line;
            content.lines.append(other);
            continue;
        }
        if (!authorMode && leadingWholeNumber(line.left(line.indexOf(u'/'))) < 1)
            continue;
        content.lines.append(subtitleLineOf(line, flavour, content.lines));
    }
    return content;
}

QStringList subtitleFileLines(const QByteArray& bytes, bool scrambled) {
    QStringList lines;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        qsizetype next = n;
        if (scrambled) {
            // The packer ends every scrambled line with CR LF, and only there: a scrambled line
            // may hold a lone LF (the scrambled form of a BEL byte), which is part of the line.
            end = bytes.indexOf("\r\n", start);
            if (end < 0)
                end = n;
            next = end + 2;
        } else {
            while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
                ++end;
            next = end + 1 < n && bytes[end] == '\r' && bytes[end + 1] == '\n' ? end + 2 : end + 1;
        }
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        lines.append(platform::decodeText(scrambled ? decodeTextLineBytes(line) : line.toByteArray(),
                                          CodePage::Windows1256));
        start = next;
    }
    return lines;
}

QString slashInSubtitleMessage(int lineNumber) {
    return QStringLiteral("Line %1: a subtitle text cannot hold \"/\", which separates the line's fields.")
        .arg(lineNumber);
}

SubtitleFileBytes subtitleFileBytes(const SubtitleList& lines) {
    QByteArray bytes;
    for (int i = 1; i <= lines.lastIndex(); ++i) {
        const SubtitleLine& line = lines.at(i);
        if (line.english.contains(u'/') || line.persian.contains(u'/'))
            return {std::nullopt, slashInSubtitleMessage(i)};
        const QString text = subtitleNumberText(line.start) + u'/' + subtitleNumberText(line.end) + u'/' +
                             line.english + u'/' + line.persian;
        const std::optional<QByteArray> encoded = platform::encodeTextExactly(text, CodePage::Windows1256);
        if (!encoded) {
            return {std::nullopt,
                    QStringLiteral("Line %1: the subtitle file cannot hold the characters \"%2\".")
                        .arg(i)
                        .arg(platform::charactersNotHeld(text, CodePage::Windows1256))};
        }
        bytes += *encoded;
        bytes += "\r\n";
    }
    return {bytes, QString()};
}

}  // namespace coursedata

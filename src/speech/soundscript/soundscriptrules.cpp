/*
 * Converts a dialogue line between its stored page object and the texts and flags the editor
 * shows, and does the calculations behind several of the editor's buttons. Loading splits the text
 * and copies the members out; storing joins the text, checks the widths and copies them back, so
 * the two mappings must change together. The functions share no changing state: they work on their
 * arguments and report a refusal through an empty optional or a message. Storing is the only one
 * that changes an object.
 */
#include "speech/soundscript/soundscriptrules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/text/textcleaners.h"
#include "platform/text/codepages.h"
#include "speech/audio/pcmview.h"

namespace speech {

using coursedata::fieldText;
using coursedata::PageObject;

namespace {

const QString Separator = QStringLiteral("//");

// A 16-bit True of the record.
constexpr qint16 RecordTrue = -1;

// A number box's text for a stored value of which 0 means "none".
QString digitsUnlessZero(qint32 value) {
    return value == 0 ? QString() : QString::number(value);
}

// The field's caption when the box's text does not fit in `width` bytes of Windows-1256.
std::optional<QString> overLong(const QString& caption, const QString& text, int width) {
    // Width is measured after encoding, because the field is counted in bytes and not in QChars. A
    // text of exactly `width` bytes still fits.
    if (platform::encodeText(text, platform::CodePage::Windows1256).size() <= width)
        return std::nullopt;
    return QStringLiteral(
               "The text of \"%1\" is longer than its field holds (%2 characters); nothing was stored.")
        .arg(caption)
        .arg(width);
}

}  // namespace

std::pair<QString, QString> splitScriptText(const QString& text) {
    const QString whole = fieldText(text);
    // Only the first separator splits, so "a // b//c" gives "a" and "b//c".
    const qsizetype at = whole.indexOf(Separator);
    if (at < 0)
        return {whole.trimmed(), QString()};
    return {whole.left(at).trimmed(), whole.mid(at + Separator.size()).trimmed()};
}

QString joinScriptText(const QString& meaning, const QString& english) {
    // Two blank boxes return the meaning untouched, so no lone "//" is stored. If either has text
    // the separator is always written: "abc" with no English becomes "abc//". Only the English is
    // cleaned, on a copy.
    if (meaning.trimmed().isEmpty() && english.trimmed().isEmpty())
        return meaning;
    QString cleaned = english;
    coursedata::removeBracketsAndQuotes(cleaned);
    return meaning + Separator + cleaned;
}

SoundScriptFields loadSoundScriptFields(const PageObject& object) {
    SoundScriptFields fields;
    std::tie(fields.meaning, fields.english) = splitScriptText(object.text);
    fields.soundFileName = coursedata::trimmedFieldText(object.picID);
    // The empty test must come first, as at(0) needs at least one character. Returning here leaves
    // the remaining members at their defaults, with just the two texts and the sound name loaded.
    if (object.picDown.isEmpty() || object.picDown.at(0) == QChar(0))
        return fields;
    fields.startPos = fieldText(object.picDown);
    fields.endPos = fieldText(object.picMove);
    fields.sort = fieldText(object.picmask);
    fields.character = QString::number(object.color);
    fields.useDictionary = object.solid != 0;
    // The record's names mislead here: `backColor` holds the translation flag, inverted, and the
    // colour itself sits in `endPosition`. Flags are compared with 0, so any nonzero value counts
    // as set.
    fields.showTranslation = object.backColor == 0;
    fields.backColor = object.endPosition;
    fields.rotateDegree = QString::number(object.pointX);
    fields.hidden = object.font.fontBold;
    fields.startPos2 = digitsUnlessZero(object.startPosition2);
    fields.endPos2 = digitsUnlessZero(object.endPosition2);
    fields.soundFileName2 = fieldText(object.font.fontName);
    fields.invisible = object.invisible;
    fields.invisibleErshad = object.invisibleErshad;
    return fields;
}

QString storeSoundScriptFields(const SoundScriptFields& fields, PageObject& object) {
    const QString text = joinScriptText(fields.meaning, fields.english);
    // Each row pairs a caption with a pointer to the text and its width; the pointers refer to
    // `text` and `fields` and are used only within this call. The joined text is what gets
    // measured, so an English line that is too long is also reported as "Meaning". Boxes stored as
    // numbers need no row.
    const std::pair<QString, std::pair<const QString*, int>> texts[] = {
        {QStringLiteral("Meaning"), {&text, coursedata::PageObjectTextWidth}},
        {QStringLiteral("Sound File"), {&fields.soundFileName, coursedata::PageObjectPictureNameWidth}},
        {QStringLiteral("Start"), {&fields.startPos, coursedata::PageObjectPictureNameWidth}},
        {QStringLiteral("End"), {&fields.endPos, coursedata::PageObjectPictureNameWidth}},
        {QStringLiteral("Sort"), {&fields.sort, coursedata::PageObjectPictureNameWidth}},
        {QStringLiteral("Sound File 2"), {&fields.soundFileName2, coursedata::PageObjectFontNameWidth}},
    };
    for (const auto& [caption, field] : texts) {
        if (const std::optional<QString> refusal = overLong(caption, *field.first, field.second))
            return *refusal;
    }
    // Writing starts only after every text has passed, so a refusal leaves the object wholly
    // unchanged.
    object.text = text;
    object.picID = fields.soundFileName;
    object.picDown = fields.startPos;
    object.picMove = fields.endPos;
    object.picmask = fields.sort;
    object.color = coursedata::fieldNumber(fields.character);
    object.solid = fields.useDictionary ? RecordTrue : 0;
    object.backColor = fields.showTranslation ? 0 : RecordTrue;
    object.endPosition = fields.backColor;
    object.pointX = coursedata::fieldNumber(fields.rotateDegree);
    object.font.fontBold = fields.hidden;
    object.startPosition2 = coursedata::fieldNumber(fields.startPos2);
    object.endPosition2 = coursedata::fieldNumber(fields.endPos2);
    object.font.fontName = fields.soundFileName2;
    object.invisible = fields.invisible;
    object.invisibleErshad = fields.invisibleErshad;
    return {};
}

std::optional<QString> proposeSecondSound(const QString& soundFileName) {
    // A name shorter than the cut would leave nothing sensible to add "B.wav" to.
    if (soundFileName.trimmed().isEmpty() || soundFileName.size() < 5)
        return std::nullopt;
    // chopped(5) requires at least five characters, which the test above ensures. The ending is
    // not inspected: "U01L03.wav" gives "U01L0B.wav".
    return soundFileName.chopped(5) + QStringLiteral("B.wav");
}

QString replaceQuestionMarksWithYeh(const QString& meaning) {
    QString replaced = meaning;
    replaced.replace(u'?', QChar(0x064A));
    return replaced;
}

std::optional<std::pair<QString, QString>> timesFromSelection(double startSeconds, double endSeconds) {
    // Written as a negation so that NaN is turned away too. A selection from 1.25 to 2.5 seconds
    // gives "1250" and "2500".
    if (!(startSeconds > 0 && endSeconds > 0))
        return std::nullopt;
    return std::pair{QString::number(std::llround(startSeconds * 1000)),
                     QString::number(std::llround(endSeconds * 1000))};
}

QString soundScriptHelpText() {
    return QStringList{QStringLiteral("F8 : Set Graph and Press Ok Button"),
                       QStringLiteral("F7,Z : Zoom Selected Area"),
                       QStringLiteral("R : Back to wave normal veiw"),
                       QStringLiteral("Pressing Shift + Ctrl + Right Click on sound links, loads this form "
                                      "with 'Gooneye goftary' wave form")}
        .join(u'\n');
}

// A number that is not negative brings its own leading blank, so two blanks follow "From" in the
// usual case, one from the literal and one from the length.
QString playerPositionCaption(qint64 positionMs, qint64 lengthMs) {
    const auto signedNumber = [](qint64 n) {
        return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
    };
    return signedNumber(positionMs) + QStringLiteral("From ") + signedNumber(lengthMs);
}

std::optional<std::pair<qint64, qint64>> trimStretch(const QString& wavePath, qint64 startMs, qint64 endMs) {
    const std::optional<PcmView> pcm = PcmView::open(wavePath);
    // Refusing an end at or before the start keeps the frame count below from going negative.
    if (!pcm || endMs <= startMs)
        return std::nullopt;
    const qint64 first = pcm->frameAtMs(startMs);
    const qint64 frames = pcm->frameAtMs(endMs) - first;
    const std::vector<qint16> samples = pcm->readFrames(first, frames);
    const int channels = pcm->channels();
    // The file may end before the stretch does, so the scans are bounded by the frames actually
    // read and not by `frames`. Samples are interleaved, one per channel in each frame.
    const qint64 read = static_cast<qint64>(samples.size()) / channels;
    // A frame is loud when any of its channels is.
    const auto loud = [&samples, channels](qint64 frame) {
        for (int c = 0; c < channels; ++c) {
            // Held as an int so that the magnitude of -32768 fits. Exactly 10000 is still quiet;
            // 10001 is loud.
            const int value = samples[static_cast<size_t>(frame * channels + c)];
            if (std::min(std::abs(value), 32767) > 10000)
                return true;
        }
        return false;
    };
    qint64 firstLoud = -1;
    for (qint64 i = 0; i < read && firstLoud < 0; ++i)
        if (loud(i))
            firstLoud = i;
    if (firstLoud < 0)
        return std::nullopt;
    // This scan needs no lower bound, since the loud frame found above is certain to stop it.
    qint64 lastLoud = read - 1;
    while (!loud(lastLoud))
        --lastLoud;
    const double msPerFrame = 1000.0 / pcm->sampleRate();
    const qint64 newStart =
        std::llround(static_cast<double>(startMs) + static_cast<double>(firstLoud) * msPerFrame);
    // Counts the quiet frames after the last loud one against the requested length, so a tail
    // missing from the file counts as quiet. At 8000 frames a second, a stretch from 1000 to 2000
    // ms has 8000 frames; loud frames 800 to 5599 move the start by 100 ms to 1100 and the end
    // back by 300 ms to 1700.
    const qint64 newEnd =
        std::llround(static_cast<double>(endMs) - static_cast<double>(frames - 1 - lastLoud) * msPerFrame);
    return std::pair{newStart, newEnd};
}

}  // namespace speech

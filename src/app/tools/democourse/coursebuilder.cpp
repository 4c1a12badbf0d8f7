/*
 * Runs the whole build in a fixed order and stops at the first failure, which travels up as a
 * non-empty string. Each book gets its own builder, which speaks the sounds, draws the pages with
 * the line times that speaking recorded, and packs its own folder of pictures and sounds. The page
 * object files of all the books gather in one shared text folder, so that folder is packed once,
 * after the last book. The message texts are written at the end.
 */
#include "app/tools/democourse/coursebuilder.h"

#include <QDir>
#include <QFile>

#include "app/tools/democourse/codepagetext.h"
#include "app/tools/democourse/pagerenderer.h"
#include "app/tools/democourse/speech.h"
#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "platform/text/codepages.h"

namespace democourse {
namespace {

constexpr int kLeadMs = 300;
constexpr int kDialogueGapMs = 450;
constexpr int kWordGapMs = 700;
constexpr int kJpegQuality = 90;

// A short write counts as a failure too. Opening for writing alone empties a file that already
// exists.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The encoded objects follow one another with nothing between them, and an empty list gives an
// empty array.
QByteArray encodeObjects(const std::vector<coursedata::PageObject>& objects) {
    QByteArray bytes;
    for (const coursedata::PageObject& o : objects)
        bytes += coursedata::encodePageObject(o);
    return bytes;
}

// The same split for every build, so that an unchanged course packs to the same bytes.
coursedata::PackerOptions steadyPacking() {
    coursedata::PackerOptions options;
    // Integer division rounds the middle down: 10 and 21 give 10 + 11 / 2 = 15.
    options.splitPicker = [](qint32 low, qint32 high) { return low + (high - low) / 2; };
    return options;
}

// What an element says, line by line, in whose voice.
std::vector<LineToSpeak> spokenLines(const Element& e, const CourseSettings& settings) {
    std::vector<LineToSpeak> lines;
    // A Sound element speaks its own text in the default voice, ahead of any lines it has. For the
    // other kinds only the lines count.
    if (e.kind == ElementKind::Sound)
        lines.push_back({e.spoken, settings.defaultVoice});
    for (const SpokenLine& line : e.lines)
        lines.push_back({line.english, settings.voiceOf(line.speaker)});
    return lines;
}

// Serves one book and keeps references to the settings, book and folders, so it must not outlive
// them. The picture folder is named after the book's code, while the text folder is shared, so
// page codes have to differ between books or one page's files overwrite another's.
class BookBuilder {
public:
    BookBuilder(const CourseSettings& settings, const Book& book, const CourseFolders& folders,
                const QString& textFolder)
        : settings_(settings),
          book_(book),
          folders_(folders),
          textFolder_(textFolder),
          pictureFolder_(folders.workFolder + QStringLiteral("/%1-pictures").arg(book.code)) {}

    QString build() {
        if (!QDir().mkpath(pictureFolder_))
            return QStringLiteral("cannot make %1").arg(pictureFolder_);
        // This is a full pass of its own, so times_ already covers the sounds of later pages when
        // the first page is drawn.
        for (const Unit& unit : book_.units)
            for (const Page& page : unit.pages)
                for (const Element& e : page.elements)
                    if (QString error = speak(e); !error.isEmpty())
                        return error;
        for (const Unit& unit : book_.units)
            for (const Page& page : unit.pages)
                if (QString error = draw(unit, page); !error.isEmpty())
                    return error;
        return pack();
    }

private:
    QString speak(const Element& e) {
        // Other kinds have nothing to speak; the empty string means success.
        if (e.kind != ElementKind::Sound && e.kind != ElementKind::Dialogue && e.kind != ElementKind::Words)
            return {};
        // Entries of a word list are set 700 ms apart, lines of a dialogue 450 ms.
        const int gap = e.kind == ElementKind::Words ? kWordGapMs : kDialogueGapMs;
        SpeechResult spoken = speakLines(spokenLines(e, settings_), kLeadMs, gap);
        if (!spoken.sound)
            return QStringLiteral("%1, sound %2: %3").arg(book_.code, e.name, spoken.error);
        if (!writeBytes(pictureFolder_ + u'/' + e.name + QStringLiteral(".wav"), spoken.sound->wave))
            return QStringLiteral("cannot write the sound %1").arg(e.name);
        // Both the sound file and its times go by the element's name, so a name used twice in a
        // book keeps only the later sound.
        times_[e.name] = spoken.sound->lines;
        return {};
    }

    // Pictures go to the book's own folder for pack(), while the object files go to the shared
    // text folder for packTexts().
    QString draw(const Unit& unit, const Page& page) {
        const RenderedPage rendered = renderPage(book_, unit, page, times_);
        if (!rendered.error.isEmpty())
            return rendered.error;
        const QString code = book_.pageCode(unit, page);
        if (!rendered.picture.save(pictureFolder_ + u'/' + code + QStringLiteral(".jpg"), "JPG",
                                   kJpegQuality))
            return QStringLiteral("cannot write the picture of %1").arg(code);
        for (const MessagePicture& message : rendered.messages) {
            if (!message.picture.save(pictureFolder_ + u'/' + message.name + QStringLiteral(".jpg"), "JPG",
                                      kJpegQuality))
                return QStringLiteral("cannot write the message picture %1").arg(message.name);
        }
        if (!writeBytes(textFolder_ + u'/' + code + QStringLiteral(".Con"), encodeObjects(rendered.content)))
            return QStringLiteral("cannot write the objects of %1").arg(code);
        // The answers file exists only for a page that has answers; the content file is written
        // even when it is empty.
        if (!rendered.answers.empty() &&
            !writeBytes(textFolder_ + u'/' + code + QStringLiteral(".Can"), encodeObjects(rendered.answers)))
            return QStringLiteral("cannot write the answers of %1").arg(code);
        return {};
    }

    // The book's picture and sound archive in its folder of the course data.
    QString pack() {
        const QString output = folders_.courseRoot + QStringLiteral("/123.tzh/") + book_.code;
        if (!QDir().mkpath(output))
            return QStringLiteral("cannot make %1").arg(output);
        // Every file listed in the folder is packed, so anything extra left there would end up in
        // the archive.
        const coursedata::PackReport report =
            coursedata::cmdJoin(pictureFolder_, coursedata::listFiles(pictureFolder_, QStringLiteral("*")),
                                output, steadyPacking());
        // A pack that reports ok but lists errors still fails the build.
        if (!report.ok || !report.errorList.isEmpty())
            return QStringLiteral("%1: the archive was not packed: %2 %3")
                .arg(book_.code, report.error, report.errorList.join(u' '));
        return {};
    }

    const CourseSettings& settings_;
    const Book& book_;
    const CourseFolders& folders_;
    QString textFolder_;
    QString pictureFolder_;
    SoundTimes times_;
};

// The course text archive: every page object file of every book.
QString packTexts(const QString& textFolder, const CourseFolders& folders) {
    const QString output = folders.programFolder + QStringLiteral("/Res/UNI/") + folders.libraryName;
    if (!QDir().mkpath(output))
        return QStringLiteral("cannot make %1").arg(output);
    const coursedata::PackReport report = coursedata::cmdJoin2(
        textFolder, coursedata::listFiles(textFolder, QStringLiteral("*")), output, steadyPacking());
    if (!report.ok || !report.errorList.isEmpty())
        return QStringLiteral("the text archive was not packed: %1 %2")
            .arg(report.error, report.errorList.join(u' '));
    return {};
}

// "msg.bin": one text a line, its number first, in the Persian code page.
QString writeMessageTexts(const CourseSettings& settings, const CourseFolders& folders) {
    const QString folder = folders.courseRoot + QStringLiteral("/123.tzh/bin");
    QByteArray bytes;
    for (const auto& [number, text] : settings.messageTexts) {
        const std::optional<QString> stored = forPersianCodePage(text);
        // A text that cannot be stored stops the build instead of losing characters.
        if (!stored)
            return QStringLiteral("the text %1 holds characters that Windows-1256 lacks").arg(number);
        // Nothing separates number and text: number 12 with "Hello" is stored as "12Hello" and a
        // line end.
        bytes +=
            platform::encodeText(QString::number(number) + *stored, platform::CodePage::Windows1256) + "\r\n";
    }
    // The file is written after all texts have been converted, so one bad text leaves an earlier
    // msg.bin untouched.
    if (!QDir().mkpath(folder) || !writeBytes(folder + QStringLiteral("/msg.bin"), bytes))
        return QStringLiteral("cannot write msg.bin");
    return {};
}

}  // namespace

QString buildCourse(const CourseSettings& settings, const std::vector<Book>& books,
                    const CourseFolders& folders) {
    // The folder is deleted with everything in it, so workFolder must name a place that holds
    // nothing else of value. Starting empty also keeps files of an earlier build out of the
    // archives.
    QDir work(folders.workFolder);
    if (work.exists() && !work.removeRecursively())
        return QStringLiteral("cannot empty %1").arg(folders.workFolder);
    const QString textFolder = folders.workFolder + QStringLiteral("/texts");
    // This makes the work folder again as well, since mkpath creates missing parents.
    if (!QDir().mkpath(textFolder))
        return QStringLiteral("cannot make %1").arg(textFolder);
    for (const Book& book : books) {
        if (QString error = BookBuilder(settings, book, folders, textFolder).build(); !error.isEmpty())
            return error;
    }
    if (QString error = packTexts(textFolder, folders); !error.isEmpty())
        return error;
    return writeMessageTexts(settings, folders);
}

}  // namespace democourse

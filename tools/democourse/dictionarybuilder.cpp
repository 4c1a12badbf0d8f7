/*
 * Writes the dictionary's files from a parsed source: word indexes, article pages, spoken words,
 * short meanings and two pictures. `buildDictionary` runs these steps one after another and stops
 * at the first error. What ties the files together is a word's 1-based position in `source.words`:
 * `dictionaryWordName` and `dictionaryPageName` turn it into the anchor, the wave's name and the
 * page, which the indexes and links repeat. The words must therefore already be sorted, and their
 * order must not change between steps.
 */
#include "democourse/dictionarybuilder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"
#include "coursedata/dictionaryfiles/dictionaryindex.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "coursedata/dictionaryfiles/wordindexfile.h"
#include "democourse/skin/icons.h"
#include "democourse/speech.h"
#include "democourse/steadypacking.h"
#include "democourse/style.h"
#include "platform/files/atomicsave.h"

namespace democourse {
namespace {

// Used both to cut the pages in `writeArticles` and to compute a word's page in
// `dictionaryPageName`, so links and files stay in step when it changes.
constexpr int kWordsPerPage = 10;
constexpr int kWordLeadMs = 120;
constexpr int kWordSoundFfmpegTimeoutMs = 60000;
// Both picture paths serve twice: as the `src` written into the articles and as the file's place
// below the program folder.
const QString kBullet = QStringLiteral("Gif/aacuma.gif");
const QString kPronunciation = QStringLiteral("jpg/pron.jpg");
// The charset declared here has to agree with `DictionaryCodePage`, in which `encoded` writes the
// page.
const QString kPageHead = QStringLiteral(
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1256\">"
    "<title>Dictionary</title></head><body bgcolor=\"#fdf8ee\">");

QByteArray encoded(const QString& text) {
    return platform::encodeText(text, coursedata::DictionaryCodePage);
}

// Makes the file's folder first, so callers need not. The result of `mkpath` is not looked at,
// because a missing folder makes the save itself fail.
QString save(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return platform::saveFileAtomically(path, bytes) ? QString()
                                                     : QStringLiteral("cannot write %1").arg(path);
}

// The definition with each "{word}" made a link to that word's article.
QString linkedDefinition(const DictionarySource& source, const QString& definition) {
    // Escaping comes first so that the link tags added below are not escaped themselves. It leaves
    // braces alone, but the word between them may change, which is why the search below uses the
    // escaped target too.
    QString html = definition.toHtmlEscaped();
    for (const QString& target : DictionarySource::references(definition)) {
        for (int n = 1; n <= static_cast<int>(source.words.size()); ++n) {
            // Case is ignored, so "{Cat}" finds the word "cat". `parseDictionary` has already
            // refused references to words that do not exist.
            if (source.words[n - 1].english.compare(target, Qt::CaseInsensitive) != 0)
                continue;
            // Replaces every occurrence at once and keeps the spelling used in the definition. For
            // the 12th word the link goes to "0002.htm#w0000012".
            html.replace(QStringLiteral("{%1}").arg(target.toHtmlEscaped()),
                         QStringLiteral("<a href=\"%1.htm#%2\">%3</a>")
                             .arg(dictionaryPageName(n), dictionaryWordName(n), target.toHtmlEscaped()));
            break;
        }
    }
    return html;
}

// The article of the n-th word: its anchor opens it, the end marker closes it.
QString article(const DictionarySource& source, int n) {
    const DictionaryWord& w = source.words[n - 1];
    // All values go in with one `arg` call, which fills the places in a single pass, so a "%1"
    // within a word or definition stays as it is. The first value is used twice: as the anchor and
    // as the name of the wave that the pronunciation picture links to.
    return QStringLiteral(
               "<A NAME=\"%1\"></A><p><img src=\"%2\"> <b><font size=\"5\" color=\"#1f3a5f\">%3</font></b>"
               " <a href=\"%1.wav\"><img src=\"%4\" border=\"0\"></a></p>"
               "<p dir=\"rtl\" align=\"right\"><font face=\"Tahoma\" size=\"4\">%5</font></p>"
               "<p>%6</p><hr><!--end-->")
        .arg(dictionaryWordName(n), kBullet, w.english.toHtmlEscaped(), kPronunciation,
             w.persian.toHtmlEscaped(), linkedDefinition(source, w.definition));
}

// The start page as it is shown: its paragraphs and every word as a link the window catches.
QString startPage(const DictionarySource& source) {
    QString html = kPageHead + QStringLiteral("<h2><font color=\"#1f3a5f\">Dictionary</font></h2>");
    for (const QString& paragraph : source.startPage)
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    html += QStringLiteral("<p>");
    // These links have "@" between page and anchor where the articles' links have "#": the 12th
    // word gives "0002.htm@w0000012".
    for (int n = 1; n <= static_cast<int>(source.words.size()); ++n)
        html += QStringLiteral("<a href=\"%1.htm@%2\">%3</a> &nbsp; ")
                    .arg(dictionaryPageName(n), dictionaryWordName(n),
                         source.words[n - 1].english.toHtmlEscaped());
    return html + QStringLiteral("</p></body></html>");
}

// The bullet before each word: a GIF picture, made by ffmpeg from a drawn PNG.
QString writeBullet(const QString& workFolder, const QString& programFolder) {
    // Drawn on the page's own background colour, #fdf8ee, so that no square shows around the
    // diamond. Qt can read GIF but has no writer for it, hence the detour through a PNG and
    // ffmpeg.
    QImage image(14, 14, QImage::Format_RGB32);
    image.fill(QColor(0xfd, 0xf8, 0xee));
    {
        // The painter has its own block so that it is finished with the image before the image is
        // saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Amber);
        p.drawPolygon(QPolygonF({QPointF(7, 1), QPointF(13, 7), QPointF(7, 13), QPointF(1, 7)}));
    }
    const QString png = workFolder + QStringLiteral("/aacuma.png");
    const QString gif = programFolder + u'/' + kBullet;
    QDir().mkpath(QFileInfo(gif).absolutePath());
    if (!image.save(png, "PNG"))
        return QStringLiteral("cannot write %1").arg(png);
    QProcess ffmpeg;
    // "-y" lets ffmpeg replace the GIF of an earlier build without asking; "-v error" keeps its
    // output to the messages quoted below when it fails.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                            QStringLiteral("-y"), QStringLiteral("-i"), png, gif});
    if (!ffmpeg.waitForStarted())
        return QStringLiteral("ffmpeg does not start (install it with scripts/setup)");
    // Three ways to fail: no end within a minute, a crash, or an exit code other than 0.
    if (!ffmpeg.waitForFinished(kWordSoundFfmpegTimeoutMs) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg could not make %1: %2")
            .arg(gif, QString::fromLocal8Bit(ffmpeg.readAllStandardError()));
    return {};
}

QString writePronunciationIcon(const QString& programFolder) {
    QImage image(22, 18, QImage::Format_RGB32);
    // The page's background colour again, since a JPEG has no transparency.
    image.fill(QColor(0xfd, 0xf8, 0xee));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        skin::drawIcon(p, skin::Icon::Speaker, QRectF(2, 1, 18, 16), palette::Navy);
    }
    const QString path = programFolder + u'/' + kPronunciation;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "JPG", 92) ? QString() : QStringLiteral("cannot write %1").arg(path);
}

// The three files run in parallel: the n-th entry, the n-th search word and the n-th reference
// belong to the same word. The search words are the entries in upper case.
QString writeWordFiles(const DictionarySource& source, const QString& folder) {
    QStringList entries;
    QStringList search;
    QByteArray references;
    for (int n = 1; n <= static_cast<int>(source.words.size()); ++n) {
        entries << source.words[n - 1].english;
        search << source.words[n - 1].english.toUpper();
        // Sort prefix, page, anchor and one more character: the window matches the anchor
        // field less its last character.
        references += encoded(QStringLiteral("0001") + dictionaryPageName(n) + dictionaryWordName(n) + u' ');
    }
    for (const auto& [name, bytes] :
         {std::pair{QStringLiteral("AHD4b.ind"), coursedata::buildWordIndexFile(entries)},
          std::pair{QStringLiteral("ahd4.ind"), coursedata::buildWordIndexFile(search)},
          std::pair{QStringLiteral("ahd4ref.ind"), references}}) {
        if (QString error = save(folder + u'/' + name, bytes); !error.isEmpty())
            return error;
    }
    return {};
}

QString writeArticles(const DictionarySource& source, const QString& workFolder, const QString& courseRoot) {
    const QString pages = workFolder + QStringLiteral("/pages");
    const int count = static_cast<int>(source.words.size());
    // `first` runs 1, 11, 21 and so on, and names the page for all its words. With 25 words there
    // are three pages, the last holding five articles.
    for (int first = 1; first <= count; first += kWordsPerPage) {
        // An end marker also stands before the first article, so that each article on the page
        // follows one.
        QString html = kPageHead + QStringLiteral("<!--end-->");
        for (int n = first; n < first + kWordsPerPage && n <= count; ++n)
            html += article(source, n);
        html += QStringLiteral("</body></html>");
        if (QString error =
                save(pages + u'/' + dictionaryPageName(first) + QStringLiteral(".htm"), encoded(html));
            !error.isEmpty())
            return error;
    }
    const coursedata::PackReport report =
        coursedata::cmdJoinDictionary(pages, coursedata::listFiles(pages, QStringLiteral("*.htm")),
                                      courseRoot + QStringLiteral("/123.tzh/htm/all"), steadyPacking());
    if (!report.ok)
        return QStringLiteral("the article archive: ") + report.error;
    // The start page is saved as a loose file beside the archive's folder, not packed with the
    // articles.
    return save(courseRoot + QStringLiteral("/123.tzh/htm/a.htm"), encoded(startPage(source)));
}

QString writeSounds(const DictionarySource& source, const DictionaryFolders& folders) {
    const QString sounds = folders.workFolder + QStringLiteral("/sounds");
    QStringList names;
    for (int n = 1; n <= static_cast<int>(source.words.size()); ++n) {
        // Each word is spoken as a single line of its own, giving one wave per word. A word that
        // cannot be spoken ends the whole build.
        const SpeechResult spoken =
            speakLines({{source.words[n - 1].english, folders.voice}}, kWordLeadMs, 0);
        if (!spoken.sound)
            return QStringLiteral("the sound of \"%1\": %2").arg(source.words[n - 1].english, spoken.error);
        // The same name that the article's pronunciation link uses.
        const QString name = dictionaryWordName(n) + QStringLiteral(".wav");
        if (QString error = save(sounds + u'/' + name, spoken.sound->wave); !error.isEmpty())
            return error;
        names << name;
    }
    // The archive takes the names collected above, in word order, not whatever the folder holds.
    const coursedata::PackReport report = coursedata::cmdJoinDictionary(
        sounds, names, folders.courseRoot + QStringLiteral("/123.tzh/D"), steadyPacking());
    return report.ok ? QString() : QStringLiteral("the word sounds: ") + report.error;
}

// "DataIdx.Far" holds the words in the source's (sorted) order; the last meaning ends one
// byte before the end of "DataDic.Far".
QString writeShortMeanings(const DictionarySource& source, const QString& programFolder) {
    QByteArray index;
    QByteArray meanings;
    QByteArray waves;
    for (int n = 1; n <= static_cast<int>(source.words.size()); ++n) {
        const DictionaryWord& w = source.words[n - 1];
        // The start is taken before the meaning is added and counts from 1, in bytes of the
        // encoded text. If the first meaning has 5 bytes, the first two words start at 1 and 6. No
        // length is stored, so a meaning ends where the next one starts.
        index += coursedata::encodeDictionaryIndexEntry(
            {w.english.toUpper(), static_cast<qint32>(meanings.size() + 1)});
        meanings += encoded(w.persian);
        // The names follow each other without a separator, 8 bytes each, so the n-th starts at
        // byte (n - 1) * 8.
        waves += encoded(dictionaryWordName(n));
    }
    meanings += '\0';
    const QString folder = programFolder + QStringLiteral("/Res/Far/");
    for (const auto& [name, bytes] :
         {std::pair{QStringLiteral("DataIdx.Far"), index}, std::pair{QStringLiteral("DataDic.Far"), meanings},
          std::pair{QStringLiteral("WaveIdx.far"), waves}}) {
        if (QString error = save(folder + name, bytes); !error.isEmpty())
            return error;
    }
    return {};
}

}  // namespace

QString dictionaryWordName(int n) {
    // Pads to seven digits: 12 becomes "w0000012". The width is a minimum, so a longer number
    // would not be cut.
    return QStringLiteral("w%1").arg(n, 7, 10, QChar(u'0'));
}

QString dictionaryPageName(int n) {
    // Words 1 to 10 give "0001" and word 11 gives "0002"; subtracting 1 first keeps the tenth word
    // on the first page.
    return QStringLiteral("%1").arg((n - 1) / kWordsPerPage + 1, 4, 10, QChar(u'0'));
}

QString buildDictionary(const DictionarySource& source, const DictionaryFolders& folders) {
    // `writeBullet` saves its PNG straight into this folder and does not make it, so it has to
    // exist before the steps run.
    if (!QDir().mkpath(folders.workFolder))
        return QStringLiteral("cannot make %1").arg(folders.workFolder);
    // The steps are called only as the loop reaches them, so after an error the later ones do not
    // run. Files that earlier steps wrote stay in place.
    for (const auto& step : std::initializer_list<std::function<QString()>>{
             [&] {
                 return writeWordFiles(source, folders.courseRoot + QStringLiteral("/123.tzh/DATA/Index/v"));
             },
             [&] { return writeArticles(source, folders.workFolder, folders.courseRoot); },
             [&] { return writeSounds(source, folders); },
             [&] { return writeShortMeanings(source, folders.programFolder); },
             [&] { return writeBullet(folders.workFolder, folders.programFolder); },
             [&] { return writePronunciationIcon(folders.programFolder); }}) {
        if (QString error = step(); !error.isEmpty())
            return QStringLiteral("dictionary: ") + error;
    }
    return {};
}

}  // namespace democourse

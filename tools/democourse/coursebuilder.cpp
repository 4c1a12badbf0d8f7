/*
 * Turns books into a course on disk: spoken sounds, films, page pictures, page object files and
 * the archives that hold them. buildCourse checks the books against their targets, empties the
 * work folder, then runs one BookBuilder for each book. Pictures and sounds gather in a loose
 * folder per book, while page objects and subtitles of all books share one text folder, packed
 * once the last book is done. Functions that can fail return an error text, and an empty string
 * means success; the first error ends the build.
 */
#include "democourse/coursebuilder.h"

#include <QDir>

#include "coursedata/archives/filelist.h"
#include "coursedata/archives/packers.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "democourse/codepagetext.h"
#include "democourse/coursetarget.h"
#include "democourse/designcopy.h"
#include "democourse/dictionarybuilder.h"
#include "democourse/film.h"
#include "democourse/htmlpage.h"
#include "democourse/pagerenderer.h"
#include "democourse/progresstemplate.h"
#include "democourse/sharedfiles.h"
#include "democourse/speech.h"
#include "democourse/steadypacking.h"
#include "democourse/unpackedfiles.h"
#include "platform/files/atomicsave.h"
#include "platform/media/wavformat.h"
#include "platform/text/codepages.h"

namespace democourse {
namespace {

// These three times, in milliseconds, go to speakLines: the lead, then the gap. Word lists get the
// longer gap, dialogues and films the shorter one.
constexpr int kLineLeadMs = 300;
constexpr int kDialogueGapMs = 450;
constexpr int kWordGapMs = 700;
constexpr int kJpegQuality = 90;
// The lesson parts whose exercises the question count counts.
const QString kCountedParts = QStringLiteral("LZFSPW");

// Joins the encoded objects in their given order with nothing added between them. An empty vector
// gives an empty array, which draw() still writes as a .Con file.
QByteArray encodeObjects(const std::vector<coursedata::PageObject>& objects) {
    QByteArray bytes;
    for (const coursedata::PageObject& o : objects)
        bytes += coursedata::encodePageObject(o);
    return bytes;
}

// What an element says, line by line, in whose voice.
std::vector<LineToSpeak> spokenLines(const Element& e, const CourseSettings& settings) {
    // A Sound element's own text comes first, in the default voice; lines with a speaker follow in
    // that speaker's voice. For other kinds only the lines count.
    std::vector<LineToSpeak> lines;
    if (e.kind == ElementKind::Sound)
        lines.push_back({e.spoken, settings.defaultVoice});
    for (const SpokenLine& line : e.lines)
        lines.push_back({line.english, settings.voiceOf(line.speaker)});
    return lines;
}

// Drops the first character and asks whether the rest is a number: "U12" leaves "12" and passes,
// "UX" leaves "X" and fails. A code of one character leaves an empty string, which is no number
// either. Only pages of numbered units enter the progress template.
bool isNumberedUnit(const Unit& unit) {
    bool number = false;
    unit.code.mid(1).toInt(&number);
    return number;
}

// The page's label in the progress windows: its heading.
QString pageLabel(const Page& page, const CourseTarget& target) {
    // The first title wins when a page has several.
    for (const Element& e : page.elements)
        if (e.kind == ElementKind::Title)
            return e.text;
    // Without a title the label is the lesson part's caption and the page number, or the bare
    // letter when the target has no such part: letter "L" and number 3 give "L 3".
    const TargetLessonPart* part = target.lessonPart(page.letter);
    return (part != nullptr ? part->caption : page.letter) + u' ' + QString::number(page.number);
}

// Builds the files of a single book. What one step leaves behind feeds the next: times_ carries
// the line times from speak() to draw(), progress_ collects pages for the template, and
// hasHtmlPages_ tells the last step whether a background picture is needed. buildCourse makes a
// new builder per book, so none of this leaks from one book into another.
class BookBuilder {
public:
    BookBuilder(const CourseSettings& settings, const Book& book, const CourseTarget& target,
                const CourseFolders& folders, const QString& textFolder)
        : settings_(settings),
          book_(book),
          target_(target),
          folders_(folders),
          textFolder_(textFolder),
          pictureFolder_(loosePagesFolder(folders, book.code)) {
        progress_.bookCode = book.code;
        progress_.rootTag = target.progressRootTag;
        progress_.fileName = target.progressFile;
    }

    // The order of the passes matters. Sounds are made for the whole book first, because drawing a
    // page needs their line times and measures their wave files. Packing comes after the pages,
    // because it takes whatever lies in the picture folder at that moment.
    QString build() {
        if (QString error = checkBookAgainstTarget(book_, target_); !error.isEmpty())
            return QStringLiteral("book %1, %2").arg(book_.code, error);
        if (!QDir().mkpath(pictureFolder_))
            return QStringLiteral("cannot make %1").arg(pictureFolder_);
        for (const Unit& unit : book_.units)
            for (const Page& page : unit.pages)
                for (const Element& e : page.elements)
                    if (QString error = speak(unit, e); !error.isEmpty())
                        return error;
        for (const Unit& unit : book_.units)
            if (QString error = makeGameFilm(unit); !error.isEmpty())
                return error;
        for (const Unit& unit : book_.units)
            for (const Page& page : unit.pages)
                if (QString error = makePage(unit, page); !error.isEmpty())
                    return error;
        if (QString error = target_.readsUnpacked ? placeUnpacked() : pack(); !error.isEmpty())
            return error;
        // A target without a progress file gets no template, which counts as success.
        if (target_.progressFile.isEmpty())
            return {};
        return writeProgressTemplate(progress_, textFolder_, folders_.workFolder,
                                     folders_.programFolder + QStringLiteral("/Res/Xml"));
    }

private:
    // Makes the sound of one element. Kinds that say nothing return at once with an empty string,
    // so build() can call this for any element.
    QString speak(const Unit& unit, const Element& e) {
        if (e.kind != ElementKind::Sound && e.kind != ElementKind::Dialogue && e.kind != ElementKind::Words &&
            e.kind != ElementKind::Film)
            return {};
        const int gap = e.kind == ElementKind::Words ? kWordGapMs : kDialogueGapMs;
        SpeechResult spoken = speakLines(spokenLines(e, settings_), kLineLeadMs, gap);
        if (!spoken.sound)
            return QStringLiteral("%1, sound %2: %3").arg(book_.code, e.name, spoken.error);
        // A film's sound goes into the film itself, so this branch leaves before a wave file is
        // put among the book's pictures or times are stored in times_. Film and subtitles share
        // one name here, unlike a game film, which has a separate subtitle name.
        if (e.kind == ElementKind::Film) {
            const QString name = book_.filmName(unit, e.name);
            return film(e, *spoken.sound, name, name);
        }
        // The wave file lies beside the pictures for two readers: draw() measures its length
        // there, and the packing step picks it up with the rest of the folder.
        const QString file = archiveName(unit, e.name) + QStringLiteral(".wav");
        if (!platform::saveFileAtomically(pictureFolder_ + u'/' + file, spoken.sound->wave))
            return QStringLiteral("cannot write the sound %1").arg(file);
        // The key is the element's name alone, without the unit; renderPage receives the whole
        // table.
        times_[e.name] = spoken.sound->lines;
        return {};
    }

    // The unit's movie game film, made as the page's films are.
    QString makeGameFilm(const Unit& unit) {
        // A unit without a game film is no error.
        if (!unit.gameFilm)
            return {};
        const Element& e = *unit.gameFilm;
        SpeechResult spoken = speakLines(spokenLines(e, settings_), kLineLeadMs, kDialogueGapMs);
        if (!spoken.sound)
            return QStringLiteral("%1, game film of %2: %3").arg(book_.code, unit.code, spoken.error);
        return film(e, *spoken.sound, book_.gameFilmName(unit), book_.gameSubtitleName(unit));
    }

    // A film goes into the book's film folder of the course data ("123.tzh\MPG\" and the book
    // code) as `name` + ".wmv", its subtitle file among the texts as `subtitleName` + ".tit",
    // which the text packer packs encoded.
    QString film(const Element& e, const JoinedSound& sound, const QString& name,
                 const QString& subtitleName) {
        // The film's wave file is only an input for makeFilm. It stays in a folder of its own,
        // because everything in the picture folder would end up in the book's archive.
        const QString scratch = folders_.workFolder + QStringLiteral("/films");
        const QString filmFolder = folders_.courseRoot + QStringLiteral("/123.tzh/MPG/") + book_.code;
        if (!QDir().mkpath(scratch) || !QDir().mkpath(filmFolder))
            return QStringLiteral("cannot make the film folders of %1").arg(name);
        const QString wave = scratch + u'/' + name + QStringLiteral(".wav");
        if (!platform::saveFileAtomically(wave, sound.wave))
            return QStringLiteral("cannot write the sound of the film %1").arg(name);
        if (QString error = makeFilm(e, wave, scratch, filmFolder + u'/' + name + QStringLiteral(".wmv"));
            !error.isEmpty())
            return QStringLiteral("%1 (line %2): %3").arg(book_.code).arg(e.line).arg(error);
        // The subtitles take their times from the same joined sound the film was made with, so
        // text and voice agree.
        const std::optional<QByteArray> subtitles = subtitleFile(e, sound.lines);
        if (!subtitles)
            return QStringLiteral("%1 (line %2): a film's line holds characters that Windows-1256 lacks")
                .arg(book_.code)
                .arg(e.line);
        // The text folder is the right place because packTexts and the copy for design mode both
        // take every file found there.
        if (!platform::saveFileAtomically(textFolder_ + u'/' + subtitleName + QStringLiteral(".tit"),
                                          *subtitles))
            return QStringLiteral("cannot write the subtitle file of %1").arg(name);
        return {};
    }

    // A page becomes either an HTML file or a picture with page objects, as its lesson part
    // decides. Both ways can add an entry to the progress template.
    QString makePage(const Unit& unit, const Page& page) {
        const QString code = book_.pageCode(unit, page);
        // The two empty lists are the exercises and sounds, which draw() fills. An HTML page
        // leaves them empty and so passes the exercise check below.
        TemplatePage entry{
            unit.code, page.letter + QString::number(page.number), pageLabel(page, target_), {}, {}};
        if (target_.lessonPart(page.letter)->htmlPages) {
            if (!platform::saveFileAtomically(pictureFolder_ + u'/' + code + QStringLiteral(".htm"),
                                              renderHtmlPage(book_, unit, page)))
                return QStringLiteral("cannot write the HTML page %1").arg(code);
            hasHtmlPages_ = true;
        } else if (QString error = draw(unit, page, entry); !error.isEmpty()) {
            return error;
        }
        // The check runs after drawing, since the exercises are known only from the answers. A
        // page of another part with at least one exercise stops the build, rather than leaving
        // exercises out of the count.
        if (!entry.exercises.isEmpty() && !kCountedParts.contains(page.letter))
            return QStringLiteral(
                       "%1 (line %2): the question count counts only the exercises of the lesson "
                       "parts %3")
                .arg(code)
                .arg(page.line)
                .arg(kCountedParts);
        // Pages of other units have their files written all the same; they are only left out of
        // the template. The entry is not used after the move.
        if (isNumberedUnit(unit))
            progress_.pages.push_back(std::move(entry));
        return {};
    }

    // Writes the page picture, its message pictures, and its content and answer objects, then
    // fills the exercises and sounds of the template entry. Pictures go to the book's folder,
    // object files to the shared text folder.
    QString draw(const Unit& unit, const Page& page, TemplatePage& entry) {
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
        if (!platform::saveFileAtomically(textFolder_ + u'/' + code + QStringLiteral(".Con"),
                                          encodeObjects(rendered.content)))
            return QStringLiteral("cannot write the objects of %1").arg(code);
        // A page without answers gets no .Can file at all, whereas its .Con file is written in any
        // case.
        if (!rendered.answers.empty() &&
            !platform::saveFileAtomically(textFolder_ + u'/' + code + QStringLiteral(".Can"),
                                          encodeObjects(rendered.answers)))
            return QStringLiteral("cannot write the answers of %1").arg(code);
        // Several answers can belong to one exercise, so each picID is taken once, in order of
        // first appearance: answers with 1, 1 and 2 give the exercises 1 and 2.
        for (const coursedata::PageObject& answer : rendered.answers)
            if (!entry.exercises.contains(answer.picID))
                entry.exercises << answer.picID;
        for (const coursedata::PageObject& object : rendered.content) {
            if (!object.isType(coursedata::PageObjectType::Sound))
                continue;
            // The object's text serves as the file name within the picture folder, so the sounds
            // must be there already. A length that cannot be read is entered as 0 and does not
            // stop the build.
            const std::optional<qint64> length =
                platform::wavFileLengthMs(pictureFolder_ + u'/' + object.text);
            entry.sounds.push_back({object.text, length.value_or(0)});
        }
        return {};
    }

    // The book's picture and sound archives in its folder of the course data: one pair per
    // unit group where the book buttons name one each, else the book's one pair.
    QString pack() {
        const QString output = folders_.courseRoot + QStringLiteral("/123.tzh/") + book_.code;
        if (!QDir().mkpath(output))
            return QStringLiteral("cannot make %1").arg(output);
        // The pattern takes in the whole folder, so a file left there by any earlier step becomes
        // part of the archive.
        const QStringList files = coursedata::listFiles(pictureFolder_, QStringLiteral("*"));
        const coursedata::PackReport report =
            target_.archivePerUnitGroup
                ? coursedata::cmdJoinRelvano(pictureFolder_, files, output, steadyPacking())
                : coursedata::cmdJoin(pictureFolder_, files, output, steadyPacking());
        // This is stricter than report.ok: a single path in the error list fails the book, even
        // when the packer finished.
        if (!report.ok || !report.errorList.isEmpty())
            return QStringLiteral("%1: the archive was not packed: %2 %3")
                .arg(book_.code, report.error, report.errorList.join(u' '));
        return writeHtmlBackground();
    }

    // The book's files as design mode reads them: unpacked in the course data's folders.
    QString placeUnpacked() {
        if (QString error = placeLoosePages(pictureFolder_, folders_.courseRoot + QStringLiteral("/123.tzh"),
                                            book_.code);
            !error.isEmpty())
            return QStringLiteral("%1: %2").arg(book_.code, error);
        return writeHtmlBackground();
    }

    QString writeHtmlBackground() {
        // The background is needed only once a page of this book was written as HTML. Its path
        // holds no book code, so books with such pages share one file.jpg and a later book writes
        // it again.
        if (!hasHtmlPages_)
            return {};
        const QString folder = folders_.courseRoot + QStringLiteral("/123.tzh/BMP");
        if (!QDir().mkpath(folder) ||
            !htmlBackground().save(folder + QStringLiteral("/file.jpg"), "JPG", kJpegQuality))
            return QStringLiteral("cannot write the background of the HTML pages");
        return {};
    }

    // These are references, so the settings, book, target and folders must outlive the builder.
    // buildCourse ensures this by using it as a temporary within one statement.
    const CourseSettings& settings_;
    const Book& book_;
    const CourseTarget& target_;
    const CourseFolders& folders_;
    QString textFolder_;
    QString pictureFolder_;
    SoundTimes times_;
    TemplateBook progress_;
    bool hasHtmlPages_ = false;
};

// The course text archive: every page object file of every book, complemented where the
// edition reads it so.
QString packTexts(const QString& textFolder, const CourseFolders& folders, const QString& libraryName,
                  bool inverted) {
    const QString output = folders.programFolder + QStringLiteral("/Res/UNI/") + libraryName;
    if (!QDir().mkpath(output))
        return QStringLiteral("cannot make %1").arg(output);
    // The steady options are shared with the book archives; only the complement flag is set here.
    coursedata::PackerOptions options = steadyPacking();
    options.invertedArchive = inverted;
    const coursedata::PackReport report =
        coursedata::cmdJoin2(textFolder, coursedata::listFiles(textFolder, QStringLiteral("*")), output, options);
    // As with the book archives, any path in the error list counts as failure.
    if (!report.ok || !report.errorList.isEmpty())
        return QStringLiteral("the text archive was not packed: %1 %2")
            .arg(report.error, report.errorList.join(u' '));
    return {};
}

// "msg.bin" of the course data below `courseRoot`: one text a line, its number first, in the
// Persian code page.
QString writeMessageTexts(const CourseSettings& settings, const QString& courseRoot) {
    const QString folder = courseRoot + QStringLiteral("/123.tzh/bin");
    QByteArray bytes;
    // Number and text are joined without a separator: number 12 with the text "abc" becomes
    // "12abc" and a line end of CR and LF.
    for (const auto& [number, text] : settings.messageTexts) {
        // The round trip comes first so that a character the code page lacks is reported with its
        // text number instead of being lost in the encoding below.
        const std::optional<QString> stored = forPersianCodePage(text);
        if (!stored)
            return QStringLiteral("the text %1 holds characters that Windows-1256 lacks").arg(number);
        bytes +=
            platform::encodeText(QString::number(number) + *stored, platform::CodePage::Windows1256) + "\r\n";
    }
    if (!platform::saveFileAtomically(folder + QStringLiteral("/msg.bin"), bytes))
        return QStringLiteral("cannot write msg.bin");
    return {};
}

// The resource libraries of the further packs that read the course, each book checked
// against each pack; an error names what a pack cannot open.
struct FurtherPacks {
    QStringList libraries;
    QString error;
};

// Checks each book against each further pack and collects the library names. On a failure the list
// comes back empty and the error names the book and pack.
FurtherPacks checkFurtherPacks(const CourseSettings& settings, const std::vector<Book>& books) {
    FurtherPacks further;
    for (const qint16 pack : settings.furtherPacks) {
        for (const Book& book : books) {
            const TargetLookup lookup = findCourseTarget(settings.editionId, pack, book.code);
            // A failed lookup supplies its own error; only a target that was found is compared
            // with the book. Past the next check the target therefore exists and can be read.
            QString error = lookup.target ? checkBookAgainstTarget(book, *lookup.target) : lookup.error;
            if (!error.isEmpty())
                return {{}, QStringLiteral("book %1, pack %2: %3").arg(book.code).arg(pack).arg(error)};
            // Packs may share a library. The comparison ignores case, so names differing only in
            // case give one entry, in the spelling met first.
            if (!further.libraries.contains(lookup.target->libraryStem(), Qt::CaseInsensitive))
                further.libraries << lookup.target->libraryStem();
        }
    }
    return further;
}

}  // namespace

// The builder and its callers get the path from here, so the naming stays in one place: a book
// with the code "B1" has its loose files in "B1-pictures" of the work folder.
QString loosePagesFolder(const CourseFolders& folders, const QString& bookCode) {
    return folders.workFolder + QStringLiteral("/%1-pictures").arg(bookCode);
}

// One folder serves all books, since their texts end up in one archive.
QString looseTextsFolder(const CourseFolders& folders) {
    return folders.workFolder + QStringLiteral("/texts");
}

// Runs the whole build and returns an empty string or the first error. A null dictionary leaves
// the dictionary out and is no error.
QString buildCourse(const CourseSettings& settings, const std::vector<Book>& books,
                    const CourseFolders& folders, const DictionarySource* dictionary) {
    // The pack and target checks stand before the work folder is emptied, so a course that fails
    // them leaves the files of an earlier build as they were.
    const FurtherPacks further = checkFurtherPacks(settings, books);
    if (!further.error.isEmpty())
        return further.error;
    std::vector<CourseTarget> targets;
    for (const Book& book : books) {
        TargetLookup lookup = findCourseTarget(settings.editionId, settings.packNumber, book.code);
        if (!lookup.target)
            return QStringLiteral("book %1: %2").arg(book.code, lookup.error);
        // The text archive goes into a folder named after the library, so a name other than the
        // one the edition loads would put it in the wrong place.
        if (lookup.target->libraryStem().compare(folders.libraryName, Qt::CaseInsensitive) != 0)
            return QStringLiteral("edition %1 pack %2 loads the resource library %3, not %4.dll")
                .arg(settings.editionId)
                .arg(settings.packNumber)
                .arg(lookup.target->resourceLibrary, folders.libraryName);
        // Targets are added in the order of the books; the loop below relies on both having the
        // same index.
        targets.push_back(std::move(*lookup.target));
    }
    // Leftovers must go, because the packers take every file in the loose folders, and a page
    // dropped from the course would otherwise be packed again.
    QDir work(folders.workFolder);
    if (work.exists() && !work.removeRecursively())
        return QStringLiteral("cannot empty %1").arg(folders.workFolder);
    const QString textFolder = looseTextsFolder(folders);
    if (!QDir().mkpath(textFolder))
        return QStringLiteral("cannot make %1").arg(textFolder);
    bool invertedTexts = false;
    bool readsUnpacked = false;
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (QString error = BookBuilder(settings, books[i], targets[i], folders, textFolder).build();
            !error.isEmpty())
            return error;
        // All books share one text archive, so the flag is collected across them: one book with
        // inverted texts is enough to complement the archive for every library.
        invertedTexts = invertedTexts || targets[i].invertedTexts;
        readsUnpacked = readsUnpacked || targets[i].readsUnpacked;
    }
    // Each library gets its own full copy of the same texts, which is why this waits until the
    // last book has written its files.
    for (const QString& library : QStringList{folders.libraryName} + further.libraries) {
        if (QString error = packTexts(textFolder, folders, library, invertedTexts); !error.isEmpty())
            return error;
    }
    // Design mode reads the page object files where the course data's "UNI" folder holds them.
    if (readsUnpacked) {
        if (QString error = copyFiles(textFolder, folders.courseRoot + QStringLiteral("/123.tzh/UNI"));
            !error.isEmpty())
            return error;
    }
    if (dictionary != nullptr) {
        const DictionaryFolders where{folders.courseRoot, folders.programFolder,
                                      folders.workFolder + QStringLiteral("/dictionary"),
                                      settings.defaultVoice};
        if (QString error = buildDictionary(*dictionary, where); !error.isEmpty())
            return error;
    }
    if (QString error = writeSharedFiles(folders.courseRoot); !error.isEmpty())
        return error;
    if (QString error = writeDesignCopy(folders, books); !error.isEmpty())
        return error;
    // The messages are written twice, below the design copy's root and below the course's own,
    // from the same settings.
    if (QString error = writeMessageTexts(settings, designCourseRoot(folders)); !error.isEmpty())
        return error;
    return writeMessageTexts(settings, folders.courseRoot);
}

}  // namespace democourse

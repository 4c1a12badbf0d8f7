#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

// The text sources of the demo course (demo/README.md describes the format) as a model:
// books of units of pages, each page a column of elements.
namespace democourse {

struct SpokenLine {
    QString speaker;  // empty in a word list
    QString english;
    QString persian;
};

enum class ElementKind {
    Title,     // the page's heading band
    Persian,   // an instruction in Persian, right to left
    Text,      // an English paragraph
    Sound,     // a speaker icon that plays one spoken sentence
    Dialogue,  // a dialogue: a speaker icon for the whole sound, one clickable box a line
    Words,     // a word list: as a dialogue, one voice, with the meanings beside the words
    Blank,     // a sentence with a box to type the missing word into
    Choose,    // a question with check boxes, one of them right
    Link,      // a link to another page
    FlashLink, // a link to a Flash film of the book's folder, which design mode plays
    Message,   // an icon that opens a message picture
    Film,      // a film icon: a short film of spoken lines with English and Persian subtitles
    RolePlay,  // a role-play icon over a dialogue of the page: its speakers, a walk or a test
    Record,    // a microphone icon: the learner records his or her voice into it and hears it
};

struct Element {
    ElementKind kind = ElementKind::Text;
    int line = 0;                   // in its source file, for messages
    QString name;                   // sound, message picture or recording name (archive key)
    QString text;                   // heading, paragraph, label, sentence, question or caption
    QString spoken;                 // Sound: what is said
    QString english, persian;       // Message: its two texts; Film: its title in `english`
    QStringList answers;            // Blank: the right answers; Choose: the options
    int rightOption = -1;           // Choose
    QString target;                 // Link: a page code; FlashLink: the film's file name; RolePlay: "play" or "test"
    std::vector<SpokenLine> lines;  // Dialogue, Words, Film
};

struct Page {
    QString letter;  // the lesson part's letter, e.g. "L"
    int number = 1;
    int line = 0;
    std::vector<Element> elements;
};

struct Unit {
    QString code;     // "UAA", "U01" ...
    QString caption;  // "Hello!"
    QString persian;
    int line = 0;
    std::vector<Page> pages;
    // The unit's movie game film (`gamefilm`): its title in `english`, its spoken lines.
    std::optional<Element> gameFilm;
};

// The name a sound or picture of the unit is packed under: the unit code, then the name
// ("U01hello"), so that the per-group packer finds the unit's group in it.
QString archiveName(const Unit& unit, const QString& name);

struct Book {
    QString code;   // "D0"
    QString title;  // shown on the page headers
    std::vector<Unit> units;

    // The page code of a page of a unit: book, unit, letter, two-digit number.
    QString pageCode(const Unit& unit, const Page& page) const;
    // A film's file name without extension: the book code, then its archive name
    // ("D0U01Mv1"); its film is that with ".wmv", its subtitle file that with ".tit".
    QString filmName(const Unit& unit, const QString& name) const;
    // The movie game's film of a unit without extension: the book code with every "D" turned
    // into "F", then the unit code ("F0U01"), as the page window's "Movie Game" button names it.
    QString gameFilmName(const Unit& unit) const;
    // Its subtitle file without extension: the product-line player reads it under the film's
    // name with its first letter "D" ("D0U01").
    QString gameSubtitleName(const Unit& unit) const;
};

// What the whole course shares: the edition and pack it is made for (and the further packs that
// read it too), the voices of the speakers and the numbered texts of "msg.bin".
struct CourseSettings {
    qint32 editionId = 0;
    qint16 packNumber = 0;  // 0: an edition without packs
    // Further packs of the edition that read the same course (its hard-disk copy and progress
    // files), each with its own resource library and so its own course text archive.
    QList<qint16> furtherPacks;
    QString defaultVoice = QStringLiteral("en-us");
    std::map<QString, QString> voices;  // speaker -> espeak-ng voice
    std::map<int, QString> messageTexts;
    QString voiceOf(const QString& speaker) const;
};

// Parses one book file; on failure the text names the line ("line 12: ...").
struct BookParse {
    std::optional<Book> book;
    QString error;
};
BookParse parseBook(const QString& text);

struct SettingsParse {
    std::optional<CourseSettings> settings;
    QString error;
};
SettingsParse parseCourseSettings(const QString& text);

}  // namespace democourse

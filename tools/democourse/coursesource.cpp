/*
 * Reads the two kinds of course text, a book and the settings, line by line into the model, and
 * builds the names that pages, films and archive entries go by. A book line is either a statement,
 * accepted only where its unit or page is already open, or a line of the list that the last
 * dialogue, word list or film left open. The first error ends the reading and is returned instead
 * of a result. A book's links are checked last, when its pages are all known.
 */
#include "democourse/coursesource.h"

#include <QRegularExpression>
#include <set>

#include "platform/files/winpath.h"

namespace democourse {
namespace {

// One statement: its keyword and the fields after it, split at " | " and trimmed.
struct Statement {
    QString keyword;
    QStringList fields;
};

// Splits at each "|", with or without spaces around it, so no field can hold that character. Blank
// pieces stay in the list as empty strings, which lets the callers refuse them: "a | | b" gives
// "a", "" and "b".
QStringList splitFields(const QString& text) {
    QStringList fields;
    for (const QString& field : text.split(u'|'))
        fields << field.trimmed();
    return fields;
}

// Only the first space ends the keyword; later ones belong to the fields. "book D0 | First Steps"
// gives "book" with "D0" and "First Steps".
Statement splitStatement(const QString& line) {
    const qsizetype space = line.indexOf(u' ');
    // A keyword alone gets no fields at all, so the callers' count of fields refuses it before a
    // field is read by its index.
    if (space < 0)
        return {line, {}};
    return {line.left(space), splitFields(line.mid(space + 1))};
}

// The pattern must cover the whole text. Without the anchoring "U010" would pass as a unit code,
// because its first three characters match.
bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)))
        .match(text)
        .hasMatch();
}

bool isNumberedUnitCode(const QString& code) {
    return matches(code, "U[0-9]{2}");
}

// Parses a book file statement by statement; the first error stops it.
class BookParser {
public:
    // Nothing resets the members, so one parser object reads one text.
    BookParse parse(const QString& text) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size() && error_.isEmpty(); ++i) {
            line_ = i + 1;
            // Trimming also takes off the "\r" that splitting at "\n" leaves on Windows line ends.
            // Blank lines and "#" lines are skipped inside lists too.
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // An open list takes every line until "end", even one that looks like a statement. If
            // "end" is forgotten, a following "page L02" is read as a list line and refused for
            // having one field.
            if (block_ != nullptr)
                blockLine(line);
            else
                statement(splitStatement(line));
        }
        if (error_.isEmpty() && block_ != nullptr)
            fail(QStringLiteral("the list that begins on line %1 has no \"end\"").arg(block_->line));
        if (error_.isEmpty() && !book_)
            fail(QStringLiteral("the file has no \"book\" statement"));
        if (error_.isEmpty())
            checkLinks();
        // A partly filled book is never handed out: the caller gets either a book or an error.
        if (!error_.isEmpty())
            return {std::nullopt, error_};
        return {std::move(book_), {}};
    }

private:
    void fail(const QString& text) {
        // The first error is kept. The text is put in last, so a "%1" quoted from the source file
        // is not taken for a placeholder.
        if (error_.isEmpty())
            error_ = QStringLiteral("line %1: %2").arg(line_).arg(text);
    }

    bool fieldCount(const Statement& s, int low, int high) {
        // Qt compares a null and an empty string as equal, so the search for QString() finds each
        // blank field. Callers may index the fields up to `low` once this returns true.
        if (s.fields.size() < low || s.fields.size() > high || s.fields.contains(QString())) {
            // Both values go in through one call; with two calls a "%2" inside the keyword would
            // be replaced by the field count.
            fail(QStringLiteral("\"%1\" takes %2 fields separated by \" | \"")
                     .arg(s.keyword, low == high ? QString::number(low)
                                                 : QStringLiteral("%1 to %2").arg(low).arg(high)));
            return false;
        }
        return true;
    }

    // The order of the tests is the nesting of the format: each test relies on those before it, so
    // units.back() and pages.back() exist where they are used. "gamefilm" belongs to the unit and
    // may therefore come before its first page.
    void statement(const Statement& s) {
        if (s.keyword == u"book")
            return bookStatement(s);
        if (!book_)
            return fail(QStringLiteral("the file must begin with \"book\""));
        if (s.keyword == u"unit")
            return unitStatement(s);
        if (book_->units.empty())
            return fail(QStringLiteral("\"%1\" before the first \"unit\"").arg(s.keyword));
        if (s.keyword == u"page")
            return pageStatement(s);
        if (s.keyword == u"gamefilm")
            return gameFilmStatement(s);
        if (book_->units.back().pages.empty())
            return fail(QStringLiteral("\"%1\" before the first \"page\" of the unit").arg(s.keyword));
        element(s);
    }

    void bookStatement(const Statement& s) {
        if (book_)
            return fail(QStringLiteral("a second \"book\""));
        if (!fieldCount(s, 2, 2))
            return;
        if (!matches(s.fields[0], "[A-Za-z0-9]{2}"))
            return fail(QStringLiteral("a book code is two letters or digits"));
        book_ = Book{s.fields[0], s.fields[1], {}};
    }

    void unitStatement(const Statement& s) {
        if (!fieldCount(s, 3, 3))
            return;
        // "\2" repeats the letter caught by the inner group, the outer one being group 1: "UAA"
        // and "U01" pass, "UAB" does not. A further group in front would shift that number.
        if (!matches(s.fields[0], "U([0-9]{2}|([A-Z])\\2)"))
            return fail(QStringLiteral("a unit code is \"U\" and two digits, or the book letter twice"));
        for (const Unit& unit : book_->units) {
            if (unit.code == s.fields[0])
                return fail(QStringLiteral("unit %1 comes twice").arg(unit.code));
        }
        book_->units.push_back(Unit{s.fields[0], s.fields[1], s.fields[2], line_, {}, {}});
    }

    void pageStatement(const Statement& s) {
        if (!fieldCount(s, 1, 1))
            return;
        const QString& code = s.fields[0];
        // The pattern alone would let "L00" through, so the number is tested as well.
        if (!matches(code, "[A-Za-z][0-9]{2}") || code.mid(1).toInt() < 1)
            return fail(QStringLiteral("a page is a lesson-part letter and a number from 01 to 99"));
        Unit& unit = book_->units.back();
        Page page{code.left(1), code.mid(1).toInt(), line_, {}};
        // Codes are stored in upper case, so "l01" and "L01" of one unit count as the same page.
        // checkLinks looks its targets up in the same form.
        if (!pageCodes_.insert(book_->pageCode(unit, page).toUpper()).second)
            return fail(QStringLiteral("page %1 comes twice").arg(book_->pageCode(unit, page)));
        unit.pages.push_back(std::move(page));
    }

    // The unit's movie game film; its lines follow as a film's do.
    void gameFilmStatement(const Statement& s) {
        if (!fieldCount(s, 1, 1))
            return;
        if (s.fields[0].contains(u'/'))
            return fail(QStringLiteral("a film's title cannot hold \"/\""));
        Unit& unit = book_->units.back();
        // The page window offers the movie game outside the unit page only.
        if (!isNumberedUnitCode(unit.code))
            return fail(QStringLiteral("a unit page has no movie game"));
        if (unit.gameFilm)
            return fail(QStringLiteral("unit %1 has a game film already").arg(unit.code));
        Element e;
        e.kind = ElementKind::Film;
        e.line = line_;
        // The name is derived from the book and unit codes, so it does not pass through checkName
        // or enter the set of used names.
        e.name = book_->gameFilmName(unit);
        e.english = s.fields[0];
        unit.gameFilm = std::move(e);
        // The pointer leads into the unit held by the book. It stays valid because no unit can be
        // added before "end" closes the list.
        block_ = &*unit.gameFilm;
    }

    // A sound or picture name: with the unit code before it, an archive key of at most 12
    // characters.
    bool checkName(const QString& name) {
        // Names must differ across the whole book, not just within a unit, and letter case is
        // ignored: "hello" and "Hello" clash. Only a well-formed name is entered in the set.
        QString problem;
        if (!matches(name, "[A-Za-z][A-Za-z0-9]{0,8}"))
            problem = QStringLiteral("a name is a letter and at most 8 more letters or digits");
        else if (!names_.insert(name.toUpper()).second)
            problem = QStringLiteral("the name %1 is used twice").arg(name);
        if (!problem.isEmpty())
            fail(problem);
        return problem.isEmpty();
    }

    // The element is filled aside and joins the page at the end, so a refused statement leaves the
    // page as it was. In each branch the field count is tested first, since checkName and the
    // assignments read fields by index.
    void element(const Statement& s) {
        Element e;
        e.line = line_;
        const QString& k = s.keyword;
        if (k == u"title" || k == u"fa" || k == u"text") {
            if (!fieldCount(s, 1, 1))
                return;
            e.kind = k == u"title" ? ElementKind::Title
                     : k == u"fa"  ? ElementKind::Persian
                                   : ElementKind::Text;
            e.text = s.fields[0];
        } else if (k == u"sound") {
            if (!fieldCount(s, 3, 3) || !checkName(s.fields[0]))
                return;
            e.kind = ElementKind::Sound;
            e.name = s.fields[0];
            e.text = s.fields[1];
            e.spoken = s.fields[2];
        } else if (k == u"dialogue" || k == u"words") {
            if (!fieldCount(s, 2, 2) || !checkName(s.fields[0]))
                return;
            e.kind = k == u"dialogue" ? ElementKind::Dialogue : ElementKind::Words;
            e.name = s.fields[0];
            e.text = s.fields[1];
        } else if (k == u"film") {
            if (!fieldCount(s, 3, 3) || !checkName(s.fields[0]))
                return;
            if (s.fields[2].contains(u'/'))
                return fail(QStringLiteral("a film's title cannot hold \"/\""));
            e.kind = ElementKind::Film;
            e.name = s.fields[0];
            e.text = s.fields[1];
            e.english = s.fields[2];
        } else if (k == u"roleplay") {
            if (!fieldCount(s, 3, 3))  // it names a dialogue of its page, which the page checks
                return;
            if (s.fields[2] != u"play" && s.fields[2] != u"test")
                return fail(QStringLiteral("a role play is \"play\" or \"test\""));
            e.kind = ElementKind::RolePlay;
            e.name = s.fields[0];
            e.text = s.fields[1];
            e.target = s.fields[2];
        } else if (k == u"record") {
            if (!fieldCount(s, 2, 2) || !checkName(s.fields[0]))
                return;
            e.kind = ElementKind::Record;
            e.name = s.fields[0];
            e.text = s.fields[1];
        } else if (k == u"blank") {
            if (!fieldCount(s, 2, 2))
                return;
            // QString::count also counts overlapping matches, so four underscores in a row count
            // as two blanks and are refused.
            if (s.fields[0].count(QStringLiteral("___")) != 1)
                return fail(QStringLiteral("a blank's sentence holds \"___\" once"));
            e.kind = ElementKind::Blank;
            e.text = s.fields[0];
            // Several right answers are separated by "/", and empty pieces are dropped: "is not /
            // isn't /" gives two answers.
            for (const QString& answer : s.fields[1].split(u'/'))
                if (!answer.trimmed().isEmpty())
                    e.answers << answer.trimmed();
            if (e.answers.isEmpty())
                return fail(QStringLiteral("a blank needs its answer"));
        } else if (k == u"choose") {
            if (!fieldCount(s, 2, 2))
                return;
            e.kind = ElementKind::Choose;
            e.text = s.fields[0];
            // "cat / *dog / bird" gives three options with rightOption 1; the star is removed from
            // the stored text. Unlike a blank's answers, an empty option is an error.
            for (QString option : s.fields[1].split(u'/')) {
                option = option.trimmed();
                if (option.startsWith(u'*')) {
                    if (e.rightOption >= 0)
                        return fail(QStringLiteral("a question has one right option"));
                    // Taken before the option is appended, so the present size is the index it
                    // will get.
                    e.rightOption = static_cast<int>(e.answers.size());
                    option = option.mid(1).trimmed();
                }
                if (option.isEmpty())
                    return fail(QStringLiteral("an option is empty"));
                e.answers << option;
            }
            if (e.answers.size() < 2 || e.rightOption < 0)
                return fail(QStringLiteral("a question has two options or more, one marked with \"*\""));
        } else if (k == u"link") {
            if (!fieldCount(s, 2, 2))
                return;
            e.kind = ElementKind::Link;
            e.text = s.fields[0];
            e.target = s.fields[1];
        } else if (k == u"flash") {
            if (!fieldCount(s, 2, 2))
                return;
            // The ending is compared with its letter case, so "Song.SWF" is refused.
            if (!platform::isPlainFileName(s.fields[1]) || !s.fields[1].endsWith(QStringLiteral(".swf")))
                return fail(QStringLiteral("a Flash link names a film of the book's folder, ending in \".swf\""));
            e.kind = ElementKind::FlashLink;
            e.text = s.fields[0];
            e.target = s.fields[1];
        } else if (k == u"message") {
            if (!fieldCount(s, 4, 4) || !checkName(s.fields[0]))
                return;
            e.kind = ElementKind::Message;
            e.name = s.fields[0];
            e.text = s.fields[1];
            e.english = s.fields[2];
            e.persian = s.fields[3];
        } else {
            return fail(QStringLiteral("unknown statement \"%1\"").arg(k));
        }
        Page& page = book_->units.back().pages.back();
        page.elements.push_back(std::move(e));
        // The list lines that follow must reach the element inside the page, so the address is
        // taken after the move into the vector. No element is added while the list is open, so the
        // vector does not move it.
        if (page.elements.back().kind == ElementKind::Dialogue ||
            page.elements.back().kind == ElementKind::Words || page.elements.back().kind == ElementKind::Film)
            block_ = &page.elements.back();
    }

    // A line of a dialogue ("Speaker: English | Persian") or a word list ("English | Persian").
    void blockLine(const QString& line) {
        if (line == u"end") {
            // The lines are looked at before the pointer is cleared, as they are reached through
            // it.
            if (block_->lines.empty())
                fail(QStringLiteral("the list has no lines"));
            block_ = nullptr;
            return;
        }
        const QStringList fields = splitFields(line);
        if (fields.size() != 2 || fields.contains(QString()))
            return fail(QStringLiteral("a line is the English text, \" | \" and its Persian meaning"));
        // This form is final for a word list: the speaker stays empty and a colon in the English
        // text is left alone.
        SpokenLine spoken{{}, fields[0], fields[1]};
        // A subtitle line's fields are separated by "/".
        if (block_->kind == ElementKind::Film && line.contains(u'/'))
            return fail(QStringLiteral("a film's line cannot hold \"/\""));
        if (block_->kind == ElementKind::Dialogue || block_->kind == ElementKind::Film) {
            // The first colon ends the speaker, later ones are speech: "Sara: It is 10:30" gives
            // "Sara" and "It is 10:30". A position of 0 would mean an empty speaker, -1 that there
            // is no colon.
            const qsizetype colon = fields[0].indexOf(u':');
            if (colon <= 0)
                return fail(QStringLiteral("a dialogue line begins with its speaker and \":\""));
            spoken.speaker = fields[0].left(colon).trimmed();
            spoken.english = fields[0].mid(colon + 1).trimmed();
        }
        block_->lines.push_back(spoken);
    }

    // Runs after the whole text is read, so a link may lead to a page further down. Flash links
    // name files, not pages, and are passed over.
    void checkLinks() {
        for (const Unit& unit : book_->units) {
            for (const Page& page : unit.pages) {
                for (const Element& e : page.elements) {
                    if (e.kind == ElementKind::Link && pageCodes_.count(e.target.toUpper()) == 0) {
                        // The line counter stands at the end of the text by now; it is set back so
                        // that the message names the link's line.
                        line_ = e.line;
                        return fail(QStringLiteral("the link leads to %1, which is no page of the book")
                                        .arg(e.target));
                    }
                }
            }
        }
    }

    std::optional<Book> book_;
    // The element whose list is being read, null between lists. It points into book_, which owns
    // the element.
    Element* block_ = nullptr;
    std::set<QString> pageCodes_;
    std::set<QString> names_;
    QString error_;
    int line_ = 0;
};

}  // namespace

QString archiveName(const Unit& unit, const QString& name) {
    return unit.code + name;
}

QString Book::pageCode(const Unit& unit, const Page& page) const {
    // The number is padded to two digits: page 7 of part "L" in unit "U01" of book "D0" becomes
    // "D0U01L07".
    return code + unit.code + page.letter + QStringLiteral("%1").arg(page.number, 2, 10, QLatin1Char('0'));
}

QString Book::filmName(const Unit& unit, const QString& name) const {
    return code + archiveName(unit, name);
}

QString Book::gameFilmName(const Unit& unit) const {
    // replace() changes the string in place, so it works on a copy of the code.
    return QString(code).replace(u'D', u'F') + unit.code;
}

QString Book::gameSubtitleName(const Unit& unit) const {
    // Only the first letter is turned back: "F0U01" becomes "D0U01", while a book "DD" has the
    // film "FFU01" and the subtitles "DFU01".
    return u'D' + gameFilmName(unit).mid(1);
}

QString CourseSettings::voiceOf(const QString& speaker) const {
    // Speakers are matched exactly, letter case included; one without a voice of its own gets the
    // default.
    const auto it = voices.find(speaker);
    return it != voices.end() ? it->second : defaultVoice;
}

BookParse parseBook(const QString& text) {
    return BookParser().parse(text);
}

// Statements may come in any order, but an edition is required. The first error returns at once
// without settings.
SettingsParse parseCourseSettings(const QString& text) {
    CourseSettings settings;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const Statement s = splitStatement(line);
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        // Only an edition names further fields: the further packs that read the same course.
        const bool furtherPacks = s.keyword == u"edition" && s.fields.size() > 2;
        // "edition 10 | 3 | 4 | 5" is edition 10 with pack 3 and the further packs 4 and 5; any
        // other keyword with four fields is refused here.
        if ((s.fields.size() != 2 && !furtherPacks) || s.fields.contains(QString()))
            return {std::nullopt,
                    where + QStringLiteral("a statement is a keyword and two fields separated by \" | \"")};
        if (s.keyword == u"edition") {
            bool idOk = false;
            bool packOk = false;
            settings.editionId = s.fields[0].toInt(&idOk);
            // toShort also reports failure for a number beyond 16 bits, so a large pack number is
            // refused instead of cut down.
            settings.packNumber = s.fields[1].toShort(&packOk);
            if (!idOk || !packOk || settings.editionId < 1 || settings.packNumber < 0)
                return {std::nullopt,
                        where + QStringLiteral("an edition is its number and its pack (0: none)")};
            // A later edition statement replaces an earlier one as a whole, so the further packs
            // gathered before are dropped.
            settings.furtherPacks.clear();
            for (qsizetype f = 2; f < s.fields.size(); ++f) {
                // Pack 0 means no pack and cannot be a further one. Repeats are refused too, the
                // main pack included: "edition 10 | 3 | 3" fails.
                const qint16 pack = s.fields[f].toShort(&packOk);
                if (!packOk || pack < 1 || pack == settings.packNumber ||
                    settings.furtherPacks.contains(pack))
                    return {std::nullopt,
                            where + QStringLiteral("a further pack is a number of a pack not named before")};
                settings.furtherPacks.append(pack);
            }
        } else if (s.keyword == u"voice") {
            // The speaker "*" stands for those who have no voice statement of their own.
            if (s.fields[0] == u"*")
                settings.defaultVoice = s.fields[1];
            else
                settings.voices[s.fields[0]] = s.fields[1];
        } else if (s.keyword == u"msg") {
            bool ok = false;
            const int number = s.fields[0].toInt(&ok);
            // "msg.bin" finds a text by the first three characters of its line.
            if (!ok || number < 100 || number > 999)
                return {std::nullopt, where + QStringLiteral("a text number has three digits")};
            settings.messageTexts[number] = s.fields[1];
        } else {
            return {std::nullopt, where + QStringLiteral("unknown statement \"%1\"").arg(s.keyword)};
        }
    }
    // Accepted edition numbers start at 1, so 0 shows that no edition statement was read. There is
    // no line to name in this message.
    if (settings.editionId == 0)
        return {std::nullopt, QStringLiteral("the file names no edition (\"edition <number> | <pack>\")")};
    return {settings, {}};
}

}  // namespace democourse

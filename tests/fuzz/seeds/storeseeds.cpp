/*
 * Builds the starting inputs for the harnesses of bookmarks, INI files, the registry and the
 * progress file with its export. Where the project has a writer, the bytes come from it, and
 * literal text adds what such a writer would hardly produce, such as a stray line or a repeated
 * section. The parts of an input are then joined with two-byte lengths, the last part going bare
 * to the end. Only the registry seeds need the disk, so they alone take a scratch folder. The
 * progress and export seeds share one book text, which takes its XML declaration from the caller.
 */
#include <QFile>

#include "coursedata/bookmarks/bookmarkrecords.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "platform/ini/inidocument.h"
#include "platform/registry/registry.h"
#include "platform/text/codepages.h"

namespace fuzzseeds {
namespace {

using fuzzing::joinParts;

// Uses Windows-1252, which agrees with Latin-1 except for the codes 80 to 9F.
QByteArray latin1(const QString& text) {
    return platform::encodeText(text, platform::CodePage::Windows1252);
}

// For a deleted record the name and page are ignored, since such a record has fixed bytes. The
// others all get the same date and time, so the seeds come out the same on each run.
QByteArray bookmark(const char* name, const char* page, bool deleted = false) {
    if (deleted)
        return coursedata::deletedBookmarkRecordBytes();
    return coursedata::bookmarkRecordBytes({0, QString::fromLatin1(name), QString::fromLatin1(page),
                                            QStringLiteral("14030312"), QStringLiteral("10:05:31 PM"),
                                            false});
}

// The progress file of a book as the program's templates lay it out.
QByteArray bookXml(const char* declaration) {
    // The body is plain ASCII, so the same bytes are valid under a UTF-8 or a windows-1256
    // declaration; UTF-16 needs a conversion by the caller. It has empty elements, a unit with a
    // single lesson and audio entries with both False and True.
    return QByteArray(declaration) +
           "<CorVelleBook1XmlFileVer1.0>\n"
           "  <Info><UserName>sara</UserName><Name/></Info>\n"
           "  <Unit01>\n"
           "    <L1><Exercise1>1,2,3</Exercise1><Audio1>clip.wav,False,0,9000</Audio1></L1>\n"
           "    <L2><Exercise2>4,4,4</Exercise2><Exercise3/><Audio1>talk.wav,True,1500,9000</Audio1></L2>\n"
           "  </Unit01>\n"
           "  <Unit02><L1><Audio1>myclip.wav,False,0,5000</Audio1></L1></Unit02>\n"
           "</CorVelleBook1XmlFileVer1.0>\n";
}

}  // namespace

// In the operation bytes the number before a text is its length: 05 before "Hello", 03 before
// "Day". The text is a literal of its own because a C++ hex escape takes every hex digit that
// follows: "\x03Day" would swallow the D and the a. Lengths are passed explicitly wherever a zero
// byte would otherwise end the literal.
Seeds bookmarkSeeds() {
    // A deleted record sits between two live ones, so record numbers and live bookmarks differ.
    // Four loose bytes follow the last record.
    const QByteArray tags = bookmark("First lesson", "D0U01L01") + bookmark("", "", true) +
                            bookmark("Dialogue", "D0U02C03") + QByteArray("tail");
    const QByteArray visits =
        coursedata::bookmarkVisitBytes({1, QStringLiteral("14030312"), QStringLiteral("10:05:31 PM")});
    // Operations: add, edit, delete, visit, read, each with its argument bytes.
    const QByteArray operations = QByteArray("\x00\x01\x05", 3) + "Hello" +  // add on record 1's page
                                  QByteArray("\x01\x00\x04", 3) + "Name" +   // edit that page's name
                                  QByteArray("\x02\x02", 2) +                // delete record 2
                                  QByteArray("\x03\x01", 2) +                // a visit of record 1
                                  QByteArray("\x04\x01\x00", 3) +            // read record 1
                                  QByteArray("\x00\x90\x03", 3) + "Day";     // add on a page of its own
    return {
        {QStringLiteral("files-and-operations"), joinParts({tags, visits, operations})},
        {QStringLiteral("empty-files"),
         joinParts({QByteArray(), QByteArray(), QByteArray("\x00\x90\x02Hi\x03\x01", 6)})},
    };
}

Seeds iniSeeds() {
    platform::IniDocument document = platform::IniDocument::parse(QStringLiteral("; settings\r\n"));
    document.setValue(QStringLiteral("Options"), QStringLiteral("RunFromHard"), QStringLiteral("True"));
    // The value ends in a backslash, and the next ones carry quotes and outer blanks of their own,
    // all characters a parser could take for syntax.
    document.setValue(QStringLiteral("Options"), QStringLiteral("HardPath1"), QStringLiteral("C:\\Course\\"));
    document.setValue(QStringLiteral("Learner"), QStringLiteral("Name"), QStringLiteral("\"Sara\""));
    document.setValue(QString::fromUtf16(u"Caf\u00e9"), QStringLiteral("Text"), QStringLiteral(" spaced  "));
    // The added text opens the Options section a second time and gives RunFromHard another value,
    // so the harness meets duplicates of both a section and a key, along with a line that has no
    // equals sign.
    const QByteArray file = latin1(document.serialize()) + "stray line\r\n[Options]\r\nRunFromHard=False\r\n";
    // After the file come section, key and value. "learner" and "NAME" differ from the stored
    // names only in case, and "[key" looks like the start of a section.
    return {
        {QStringLiteral("write-new-key"), joinParts({file, "Options", "Volume", " 'loud' "})},
        {QStringLiteral("write-existing-key"), joinParts({file, "learner", "NAME", "Mina"})},
        {QStringLiteral("refused-key"), joinParts({file, "New", "[key", "x"})},
    };
}

// The user store goes through the registry's own writer, while the machine store is literal text.
// The writer's block is closed before either file is read.
Seeds registrySeeds(const QString& scratchFolder) {
    const QString user = scratchFolder + QStringLiteral("/user.reg");
    const QString machine = scratchFolder + QStringLiteral("/machine.reg");
    // Without this, values of an earlier call would be loaded and written again with the new ones.
    QFile::remove(user);
    QFile::remove(machine);
    {
        platform::Registry registry(user, machine);
        platform::Registry::Handle key = 0;
        registry.createKey(platform::Registry::CurrentUser, QStringLiteral("SoftWare\\Course\\Edition10"),
                           &key);
        using platform::RegistryValue;
        registry.setValue(key, QStringLiteral("RunFromHard"), RegistryValue::string(QStringLiteral("True")));
        // The equals sign and blanks in the name, and the quotes, tab and line break in the value,
        // must all be escaped to survive the text form of the store.
        registry.setValue(key, QStringLiteral(" odd=name "),
                          RegistryValue::string(QStringLiteral("\"quoted\"\tand\nmore")));
        // An empty name is a key's default value. Its text starts like a number entry but is
        // stored as a string, so the quoting has to keep the two apart.
        registry.setValue(key, QString(), RegistryValue::string(QStringLiteral("dword:not a number")));
        registry.setValue(key, QStringLiteral("Count"), RegistryValue::dword(42));
    }
    QFile file(machine);
    if (file.open(QIODevice::WriteOnly))
        file.write("[HKEY_LOCAL_MACHINE\\SoftWare\\Course]\r\nInstalled=\"C:\\\\Course\"\r\n");
    file.close();
    // The parts are the two stores, a key path, a value name and a text. The second seed has empty
    // stores and an empty value name, which leads to a new key and its default value.
    return {
        {QStringLiteral("stores"), joinParts({readAll(user), readAll(machine), "SoftWare\\Course\\Edition10",
                                              "Volume", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \x01"})},
        {QStringLiteral("new-key"),
         joinParts({QByteArray(), QByteArray(), "SoftWare\\New", "", "  blank  "})},
    };
}

Seeds progressSeeds() {
    QByteArray utf16;
    const QString text = QString::fromUtf8(bookXml("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"));
    // The byte order mark for little-endian UTF-16. The length is given because the array takes
    // raw bytes, not text.
    utf16.append("\xFF\xFE", 2);
    // size() counts 16-bit units, hence twice as many bytes. They are copied in the machine's own
    // order, which matches the mark on a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray persianScore =
        platform::encodeText(QString::fromUtf16(u"\u06F1,\u06F2"), platform::CodePage::Windows1256);
    // A flags byte, then the value with its length, then the book as the bare last part. The three
    // books differ in encoding, and the declaration of each names the one it is in.
    return {
        {QStringLiteral("utf8"),
         QByteArray(1, '\0') + joinParts({"1,2,3", bookXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")})},
        {QStringLiteral("windows-1256-product-line"),
         QByteArray(1, '\x03') +
             joinParts({persianScore, bookXml("<?xml version=\"1.0\" encoding=\"windows-1256\"?>\n")})},
        {QStringLiteral("utf16"), QByteArray(1, '\x04') + joinParts({"True", utf16})},
    };
}

Seeds progressExportSeeds() {
    const QByteArray book = bookXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // Six details with lengths precede the book, and an empty one takes just the two bytes 00 00.
    // "sara" is the user name inside the book, "mina" is not, so both a matching and a foreign
    // learner are covered.
    return {
        {QStringLiteral("new-details"),
         QByteArray(1, '\0') +
             joinParts({"sara", "Sara", "Karimi", "0212345678", "", "sara@example.com", book})},
        {QStringLiteral("product-line-refused-email"),
         QByteArray(1, '\1') + joinParts({"mina", "Mina", "R", "", "0912", "@bad", book})},
    };
}

}  // namespace fuzzseeds

/*
 * Checks a registry kept in two text files, a writable one for the current user and a read-only
 * one for the machine roots. Keys are reached through handles: a root or an open key leads to
 * another key by openKey or createKey, and the handle then serves for values and sub keys until
 * closeKey. The tests look at the status codes, at the text and permissions on disk, and at what a
 * second Registry on the same files reads, which shows what was really stored. The last test calls
 * the text encoding directly, without a store.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>

#include "platform/registry/registry.h"
#include "platform/registry/registrytext.h"
#include "support/tempworkspace.h"

using platform::Registry;
using platform::RegistryValue;

namespace {

// Gives the permission bits with set-id and sticky bits, so a comparison with 0600 fails on any
// extra bit. A path that cannot be examined gives 0, which matches none of the expected modes.
mode_t modeOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Relative to a root, so the same text can be opened under the current user and under the local
// machine.
const QString kApp = QStringLiteral("Software\\Maker\\App");

// GoogleTest builds a new fixture for each test, so keys and handles do not carry over from one
// test to the next.
class RegistryTest : public ::testing::Test {
protected:
    // The fixture does not make the folders of this path; where a test writes no file there first,
    // the store has to make them.
    QString userFile() const { return ws.filePath(QStringLiteral("config/store/registry.ini")); }
    // Written by the machine roots test alone; the other tests run without giving it any content.
    QString machineFile() const { return ws.filePath(QStringLiteral("machine.ini")); }

    // A fresh Registry on the same files: what it reads comes from disk.
    Registry reopened() const { return Registry(userFile(), machineFile()); }

    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. After a failure the test therefore goes on, with the handle at 0 unless
    // createKey changed it.
    Registry::Handle create(Registry& reg, Registry::Handle root, const QString& subKey) {
        Registry::Handle key = 0;
        EXPECT_EQ(reg.createKey(root, subKey, &key), Registry::Success) << subKey.toStdString();
        return key;
    }

    // Must stay declared before reg, whose initialiser asks ws for both paths. Members are
    // destroyed in reverse order, so the store also goes before the workspace.
    testsupport::TempWorkspace ws;
    Registry reg{userFile(), machineFile()};
};

}  // namespace

TEST_F(RegistryTest, CreatedKeysLiveInAPrivateUserFile) {
    const Registry::Handle key = create(reg, Registry::CurrentUser, kApp + QStringLiteral("\\Settings"));
    EXPECT_EQ(reg.keyPath(key), QStringLiteral("HKEY_CURRENT_USER\\Software\\Maker\\App\\Settings"));
    // Creating a key is enough to put the file on disk, before it has any value.
    EXPECT_EQ(modeOf(userFile()), 0600u);
    EXPECT_EQ(modeOf(ws.filePath(QStringLiteral("config/store"))), 0700u);

    ASSERT_EQ(reg.setValue(key, QStringLiteral("Name"), RegistryValue::string("x")), Registry::Success);
    // Checked again after setValue, since a write replaces the file and the new one must be as
    // private as the first.
    EXPECT_EQ(modeOf(userFile()), 0600u);
    EXPECT_TRUE(ws.readFile(QStringLiteral("config/store/registry.ini"))
                    .contains("[HKEY_CURRENT_USER\\Software\\Maker\\App\\Settings]\r\nName=x\r\n"));
}

TEST_F(RegistryTest, KeysExistWhenASectionEqualsOrLiesBelowThem) {
    // The one section is the leaf; Software, Maker, App and Deep exist because it lies below them.
    // The fixture built reg before this file was written, so the store must also notice a file
    // that appears later.
    ws.writeFile(QStringLiteral("config/store/registry.ini"),
                 "[HKEY_CURRENT_USER\\Software\\Maker\\App\\Deep\\Leaf]\r\nv=1\r\n");
    struct Case {
        const char* subKey;
        long expected;
    };
    const Case cases[] = {
        {"Software", Registry::Success},
        {"SOFTWARE\\maker", Registry::Success},
        {"Software\\Maker\\App\\Deep\\Leaf", Registry::Success},
        {"\\Software\\\\Maker\\app\\", Registry::Success},  // stray separators do not matter
        {"Software\\Make", Registry::FileNotFound},          // a prefix of a name is no key
        {"Software\\Maker\\App\\Deep\\Leaf\\Below", Registry::FileNotFound},
        {"Other", Registry::FileNotFound},
    };
    // Paths are compared name by name and without regard to case, which is why "SOFTWARE\\maker"
    // is found.
    for (const Case& c : cases) {
        Registry::Handle key = 0;
        EXPECT_EQ(reg.openKey(Registry::CurrentUser, QString::fromLatin1(c.subKey), &key), c.expected)
            << c.subKey;
    }
}

TEST_F(RegistryTest, EnumKeyListsDirectSubKeysOnce) {
    // Alpha and alpha\Deep differ in case and must count as one sub key. Beta has no section of
    // its own and is known from Beta\Deeper\Still alone. AppOther begins with the text "App" but
    // is a sibling, so Gamma must not be listed, and the section of App itself adds no name.
    ws.writeFile(QStringLiteral("config/store/registry.ini"),
                 "[HKEY_CURRENT_USER\\Software\\Maker\\App\\Alpha]\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Maker\\App\\alpha\\Deep]\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Maker\\App\\Beta\\Deeper\\Still]\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Maker\\AppOther\\Gamma]\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Maker\\App]\r\n");
    Registry::Handle app = 0;
    ASSERT_EQ(reg.openKey(Registry::CurrentUser, kApp, &app), Registry::Success);
    QStringList names;
    QString name;
    // Indexes run from 0 without gaps, so the first answer other than Success ends the list.
    for (int i = 0; reg.enumKey(app, i, &name) == Registry::Success; ++i)
        names << name;
    EXPECT_EQ(names, (QStringList{"Alpha", "Beta"}));
    // An index below the range is answered like one past the end.
    EXPECT_EQ(reg.enumKey(app, -1, &name), Registry::NoMoreItems);

    Registry::Handle leaf = 0;
    // Opened relative to the handle of App rather than a root, and found through the section
    // spelled alpha\Deep.
    ASSERT_EQ(reg.openKey(app, QStringLiteral("Alpha\\Deep"), &leaf), Registry::Success);
    EXPECT_EQ(reg.enumKey(leaf, 0, &name), Registry::NoMoreItems);
}

TEST_F(RegistryTest, StringValuesRoundTripExactly) {
    // Texts that a line-based file could spoil: outer spaces, quotes, line breaks and control
    // characters, and texts that look like an escape, a number, a comment, a section or the
    // unnamed value.
    const QStringList texts = {
        QString(),
        QStringLiteral("plain text"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral(" "),
        QStringLiteral("\tTabbed\t"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("\""),
        QStringLiteral("ends in a quote\""),
        QStringLiteral("'single'"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\\\\server\\share"),
        QStringLiteral("\\x41 and \\n written out"),
        QStringLiteral("a=b=c"),
        QStringLiteral("line\r\nbreak\n"),
        QStringLiteral("\x01\x1f\x7f"),
        QStringLiteral("dword:0000002a"),
        QStringLiteral("DWORD:zz"),
        QStringLiteral("; not a comment"),
        QStringLiteral("[not a section]"),
        QStringLiteral("@"),
        QStringLiteral("\u0633\u0644\u0627\u0645 \u20AC"),
    };
    const Registry::Handle key = create(reg, Registry::CurrentUser, kApp);
    for (int i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(reg.setValue(key, QStringLiteral("v%1").arg(i), RegistryValue::string(texts[i])),
                  Registry::Success)
            << i;
    }
    // Read through a second store, so the answers come from the file and not from anything reg
    // holds in memory.
    Registry again = reopened();
    Registry::Handle reopenedKey = 0;
    ASSERT_EQ(again.openKey(Registry::CurrentUser, kApp, &reopenedKey), Registry::Success);
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        RegistryValue value;
        // Set as "v0" and asked for as "V0", so the lookup must also ignore case after a reload.
        ASSERT_EQ(again.queryValue(reopenedKey, QStringLiteral("V%1").arg(i), &value), Registry::Success);
        // The whole value is compared, not just its text: the string "dword:0000002a" must not
        // come back as the number 42.
        EXPECT_EQ(value, RegistryValue::string(texts[i]));
    }
}

TEST_F(RegistryTest, DwordValuesRoundTrip) {
    const Registry::Handle key = create(reg, Registry::CurrentUser, kApp);
    // 0x7FFFFFFF and 0x80000000 lie on either side of the sign bit, where a signed conversion
    // would go wrong.
    for (quint32 number : {0u, 1u, 42u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        ASSERT_EQ(reg.setValue(key, QStringLiteral("n"), RegistryValue::dword(number)), Registry::Success);
        RegistryValue value;
        ASSERT_EQ(reg.queryValue(key, QStringLiteral("N"), &value), Registry::Success);
        EXPECT_EQ(value, RegistryValue::dword(number)) << number;
    }
    // The loop sets the same name each time, so the file ends with the last number, as eight
    // lowercase hex digits.
    EXPECT_TRUE(ws.readFile(QStringLiteral("config/store/registry.ini")).contains("n=dword:ffffffff\r\n"));
}

TEST_F(RegistryTest, ValueNamesAreDistinctAndMatchWithoutRegardToCase) {
    // Names that could run into one another or into the file's syntax. The unnamed value is stored
    // as "@", so a value really named "@" needs another form, and "a=b" holds the character that
    // separates name and value.
    const QStringList names = {
        QString(),  // the unnamed value
        QStringLiteral("@"),
        QStringLiteral("plain"),
        QStringLiteral(" lead"),
        QStringLiteral("trail "),
        QStringLiteral("a=b"),
        QStringLiteral("\"a\\x3db\""),  // what "a=b" might be escaped to, written out
        QStringLiteral("\"q\""),
        QStringLiteral("[s"),
        QStringLiteral(";c"),
        QStringLiteral("tab\tname"),
        QStringLiteral("line\nname"),
        QStringLiteral("back\\slash"),
        QStringLiteral("\u0627\u0633\u0645"),
    };
    const Registry::Handle key = create(reg, Registry::CurrentUser, kApp);
    // All names are set before any is read back. Each value is its index, so if two names shared
    // one entry, the later index would turn up under the earlier name.
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_EQ(reg.setValue(key, names[i], RegistryValue::string(QString::number(i))),
                  Registry::Success)
            << names[i].toStdString();
    }
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        RegistryValue value;
        Registry again = reopened();
        Registry::Handle k = 0;
        ASSERT_EQ(again.openKey(Registry::CurrentUser, kApp, &k), Registry::Success);
        ASSERT_EQ(again.queryValue(k, names[i].toUpper(), &value), Registry::Success);
        EXPECT_EQ(value.text, QString::number(i));
    }

    // Setting a name in another case replaces the value instead of adding a second one.
    ASSERT_EQ(reg.setValue(key, QStringLiteral("PLAIN"), RegistryValue::string("new")), Registry::Success);
    RegistryValue value;
    ASSERT_EQ(reg.queryValue(key, QStringLiteral("Plain"), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("new"));
    // QByteArray::count minds case, so the match shows that the line keeps the spelling "plain" it
    // was first set with, although the new text came in under "PLAIN".
    EXPECT_EQ(ws.readFile(QStringLiteral("config/store/registry.ini")).count("plain="), 1);
}

TEST_F(RegistryTest, DeleteValueRemovesOnlyThatValue) {
    const Registry::Handle key = create(reg, Registry::CurrentUser, kApp);
    ASSERT_EQ(reg.setValue(key, QStringLiteral("a"), RegistryValue::string("1")), Registry::Success);
    ASSERT_EQ(reg.setValue(key, QString(), RegistryValue::string("default")), Registry::Success);
    EXPECT_EQ(reg.deleteValue(key, QStringLiteral("A")), Registry::Success);
    // The second deletion finds nothing, which shows that "A" removed the value set as "a".
    EXPECT_EQ(reg.deleteValue(key, QStringLiteral("a")), Registry::FileNotFound);
    RegistryValue value;
    EXPECT_EQ(reg.queryValue(key, QStringLiteral("a"), &value), Registry::FileNotFound);
    // The unnamed value is an entry of its own in the same key and must outlive the deletion.
    ASSERT_EQ(reg.queryValue(key, QString(), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("default"));
    Registry::Handle still = 0;
    EXPECT_EQ(reg.openKey(Registry::CurrentUser, kApp, &still), Registry::Success);  // the key stays
}

TEST_F(RegistryTest, MachineRootsAreReadFromTheirFileAndReadOnly) {
    // One file serves both machine roots, told apart by the first part of the section name. "@" is
    // the unnamed value, asked for below with an empty name.
    const QByteArray machine =
        "[HKEY_LOCAL_MACHINE\\Software\\Maker\\App]\r\n"
        "Path=/opt/app\r\n"
        "[HKEY_CLASSES_ROOT\\.crs]\r\n"
        "@=CourseFile\r\n";
    ws.writeFile(QStringLiteral("machine.ini"), machine);

    Registry::Handle lm = 0;
    ASSERT_EQ(reg.openKey(Registry::LocalMachine, QStringLiteral("SOFTWARE\\maker\\app"), &lm),
              Registry::Success);
    RegistryValue value;
    ASSERT_EQ(reg.queryValue(lm, QStringLiteral("path"), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("/opt/app"));
    Registry::Handle cr = 0;
    ASSERT_EQ(reg.openKey(Registry::ClassesRoot, QStringLiteral(".CRS"), &cr), Registry::Success);
    ASSERT_EQ(reg.queryValue(cr, QString(), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("CourseFile"));

    // The value and its key exist, so the refusal comes from the root being read-only, not from a
    // failed lookup.
    EXPECT_EQ(reg.setValue(lm, QStringLiteral("Path"), RegistryValue::string("x")), Registry::AccessDenied);
    EXPECT_EQ(reg.deleteValue(lm, QStringLiteral("Path")), Registry::AccessDenied);
    Registry::Handle created = 0;
    EXPECT_EQ(reg.createKey(Registry::LocalMachine, QStringLiteral("Software\\New"), &created),
              Registry::AccessDenied);
    // For a key that is there already createKey has nothing to write, so a read-only root still
    // answers Success.
    EXPECT_EQ(reg.createKey(Registry::LocalMachine, kApp, &created), Registry::Success);  // exists
    EXPECT_EQ(ws.readFile(QStringLiteral("machine.ini")), machine);
    // Neither the reads nor the refused writes may bring a user file into being.
    EXPECT_FALSE(QFile::exists(userFile()));

    // The same path under the current user is another key.
    Registry::Handle cu = 0;
    EXPECT_EQ(reg.openKey(Registry::CurrentUser, kApp, &cu), Registry::FileNotFound);
}

TEST_F(RegistryTest, AnswersWithWindowsStatusCodes) {
    // A number that no call in this test has returned as a handle.
    const Registry::Handle bogus = 0x1234;
    Registry::Handle key = 0;
    RegistryValue value;
    QString name;
    // kApp does not exist yet either; the bad handle is what gets reported, not the missing key.
    EXPECT_EQ(reg.openKey(bogus, kApp, &key), Registry::InvalidHandle);
    EXPECT_EQ(reg.createKey(bogus, kApp, &key), Registry::InvalidHandle);
    EXPECT_EQ(reg.queryValue(bogus, QStringLiteral("x"), &value), Registry::InvalidHandle);
    EXPECT_EQ(reg.setValue(bogus, QStringLiteral("x"), value), Registry::InvalidHandle);
    EXPECT_EQ(reg.deleteValue(bogus, QStringLiteral("x")), Registry::InvalidHandle);
    EXPECT_EQ(reg.enumKey(bogus, 0, &name), Registry::InvalidHandle);
    EXPECT_EQ(reg.closeKey(bogus), Registry::InvalidHandle);

    key = create(reg, Registry::CurrentUser, kApp);
    // With a valid handle the same calls report the missing value instead.
    EXPECT_EQ(reg.queryValue(key, QStringLiteral("missing"), &value), Registry::FileNotFound);
    EXPECT_EQ(reg.deleteValue(key, QStringLiteral("missing")), Registry::FileNotFound);
    EXPECT_EQ(reg.closeKey(key), Registry::Success);
    // Closing ends the handle: a second close and later queries are refused, and its path reads as
    // empty.
    EXPECT_EQ(reg.closeKey(key), Registry::InvalidHandle);
    EXPECT_EQ(reg.queryValue(key, QStringLiteral("x"), &value), Registry::InvalidHandle);
    EXPECT_EQ(reg.keyPath(key), QString());
    EXPECT_EQ(reg.closeKey(Registry::CurrentUser), Registry::Success);  // roots stay open
}

TEST_F(RegistryTest, TwoStoresOnOneFileSeeEachOthersWrites) {
    // Built before reg has written anything, so whatever it knows of the key and value "a" must
    // come from a later look at the file.
    Registry other = reopened();
    const Registry::Handle mine = create(reg, Registry::CurrentUser, kApp);
    const Registry::Handle theirs = create(other, Registry::CurrentUser, kApp);
    ASSERT_EQ(reg.setValue(mine, QStringLiteral("a"), RegistryValue::string("1")), Registry::Success);
    // If this store wrote back an older copy of the file, it would drop the "a" that reg has just
    // set; the last query would then fail.
    ASSERT_EQ(other.setValue(theirs, QStringLiteral("b"), RegistryValue::string("2")), Registry::Success);
    RegistryValue value;
    ASSERT_EQ(reg.queryValue(mine, QStringLiteral("b"), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("2"));
    ASSERT_EQ(other.queryValue(theirs, QStringLiteral("a"), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("1"));
}

// Every write replaces the file, which every process of the program then reads again: a value
// the store holds already (the program sets some on every start) leaves the file as it is,
// while another text or type of the same value is written.
TEST_F(RegistryTest, SettingTheValueTheStoreHoldsLeavesTheFileAsItIs) {
    const Registry::Handle app = create(reg, Registry::CurrentUser, kApp);
    ASSERT_EQ(reg.setValue(app, QStringLiteral("Limited"), RegistryValue::string("False")),
              Registry::Success);
    // Tells a replaced file from an untouched one: two files that exist at the same time on one
    // disk have different inode numbers, so a new file moved over the old one shows another
    // number. Gives 0 when the file cannot be examined.
    const auto inodeOf = [this] {
        struct stat info {};
        return ::stat(QFile::encodeName(userFile()).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t written = inodeOf();
    // Without this check two failed lookups, 0 and 0, would pass for an unchanged file.
    ASSERT_NE(written, ino_t(0));

    // The name differs in case from the stored "Limited" and must still count as the same value.
    EXPECT_EQ(reg.setValue(app, QStringLiteral("limited"), RegistryValue::string("False")),
              Registry::Success);
    EXPECT_EQ(inodeOf(), written) << "the same value was written again";

    struct Case {
        const char* what;
        RegistryValue value;
    };
    // The cases build on each other: "True" replaces the "False" set above, then the number 0
    // replaces "True". The inode is therefore taken anew before each write.
    const Case cases[] = {{"another text", RegistryValue::string("True")},
                          {"another type", RegistryValue::dword(0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ino_t before = inodeOf();
        ASSERT_EQ(reg.setValue(app, QStringLiteral("Limited"), c.value), Registry::Success);
        EXPECT_NE(inodeOf(), before);
        RegistryValue read;
        ASSERT_EQ(reg.queryValue(app, QStringLiteral("Limited"), &read), Registry::Success);
        EXPECT_EQ(read, c.value);
    }
}

// A key name the store cannot hold as a section must be refused, not written somewhere that
// spoils the values of other keys.
TEST_F(RegistryTest, KeyNamesTheStoreCannotHoldAreRefused) {
    const Registry::Handle app = create(reg, Registry::CurrentUser, kApp);
    ASSERT_EQ(reg.setValue(app, QStringLiteral("kept"), RegistryValue::string("yes")), Registry::Success);
    // Taken after a value is stored, so the comparison below covers real content.
    const QByteArray before = ws.readFile(QStringLiteral("config/store/registry.ini"));

    // A section heading takes one line, so a name with a line break would split it and leave the
    // rest to be read as something else.
    for (const QString& subKey : {QStringLiteral("Trailing "), QStringLiteral("Line\nBreak")}) {
        SCOPED_TRACE(subKey.toStdString());
        Registry::Handle key = 0;
        // Any failure code will do; what counts is that the refusal leaves the file the same byte
        // for byte.
        EXPECT_NE(reg.createKey(app, subKey, &key), Registry::Success);
        EXPECT_EQ(ws.readFile(QStringLiteral("config/store/registry.ini")), before);
    }
    // The key opened before the refusals stays usable, with its value intact.
    RegistryValue value;
    ASSERT_EQ(reg.queryValue(app, QStringLiteral("kept"), &value), Registry::Success);
    EXPECT_EQ(value.text, QStringLiteral("yes"));
}

TEST(RegistryText, StoredFormsStayReadable) {
    using namespace platform::registrytext;
    // Calls the encoders without a store or file, to fix the exact text that users of the file
    // see.
    EXPECT_EQ(encodeName(QString()), QStringLiteral("@"));
    EXPECT_EQ(encodeName(QStringLiteral("Name")), QStringLiteral("Name"));
    // A backslash alone calls for no quotes or escapes, so ordinary paths stay as they are.
    EXPECT_EQ(encodeValue(RegistryValue::string("C:\\Path")), QStringLiteral("C:\\Path"));
    // 42 is 0x2a, padded to eight digits. A string with this very text must therefore be stored in
    // another form, or it would read back as a number.
    EXPECT_EQ(encodeValue(RegistryValue::dword(42)), QStringLiteral("dword:0000002a"));
    // Damaged stored forms read as missing, never as some other text.
    for (const char* stored : {"\"ends in a lone backslash\\\"", "\"bad \\q escape\"", "\"\\x4\"",
                               "dword:xyz"})
        EXPECT_FALSE(decodeValue(QString::fromLatin1(stored)).has_value()) << stored;
}

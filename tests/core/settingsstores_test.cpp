/*
 * Checks the settings stores and the registry layer beneath them, using the settings, access and
 * workspace members of the fixture. Program-wide values and edition values live under separate
 * keys, and learner passwords sit in subkeys of the edition key. Tests write and read through the
 * settings object, and go below it to the registry layer or the file itself where the stored form
 * matters. Key names and the choice between registry and ini form follow appState(), so a test
 * sets those fields before the calls that depend on them.
 */
#include <QFile>

#include "core/settings/passwordhash.h"
#include "corefixture.h"
#include "platform/ini/inifile.h"
#include "support/refusingdisk.h"

using core::appState;

namespace {

using SettingsStores = CoreFixture;

TEST_F(SettingsStores, StoreKeysFollowLibraryEditionAndPack) {
    EXPECT_EQ(core::SettingsStores::programSettingsKey(), QStringLiteral("SoftWare\\CorvelleV2"));
    // The edition key ends in a separator, so a subkey name can be appended directly, as the
    // learner password test does with "Sara". The program key has none.
    EXPECT_EQ(core::SettingsStores::editionSettingsKey(1),
              QStringLiteral("SoftWare\\VelmoraLanguageProps\\1\\"));
    appState().edition.packNumber = 6;
    // Pack number 6 is written behind the edition id, so edition 10 gets the key part 106, while
    // edition 1 above, with no pack number set, stays plain 1.
    EXPECT_EQ(core::SettingsStores::editionSettingsKey(10),
              QStringLiteral("SoftWare\\VelmoraLanguageProps\\106\\"));
}

TEST_F(SettingsStores, FlagsReadTrueOnlyForTheTextTrue) {
    // Case does not count, but the text must match as a whole: the blank in " True" is enough to
    // make it false, and numbers are not taken as flags.
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"TRUE", true}, {"True", true}, {"yes", false}, {"1", false},
        {"-1", false}, {"", false}, {" True", false},
    };
    for (const auto& [text, expected] : cases) {
        settings->setProgramSetting(QStringLiteral("Transition"), QString::fromLatin1(text));
        EXPECT_EQ(settings->getProgramFlag(QStringLiteral("Transition")), expected) << text;
    }
    EXPECT_FALSE(settings->getProgramFlag(QStringLiteral("NeverWritten")));
}

TEST_F(SettingsStores, ProgramAndEditionValuesRoundTrip) {
    settings->setProgramFlag(QStringLiteral("WMP"), true);
    // A flag is stored as the text "True" or "False", and value names ignore case: written as
    // "WMP", found as "wmp".
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("wmp")), QStringLiteral("True"));
    settings->setProgramFlag(QStringLiteral("WMP"), false);
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("WMP")), QStringLiteral("False"));

    // Outer blanks, backslashes, quotes and an equals sign could each be lost or misread in a file
    // of name=value lines, so the round trip has to bring back every character.
    const QString folder = QStringLiteral("  D:\\Course Copy\\ with \"quotes\" and = signs  ");
    settings->setEditionSetting(1, QStringLiteral("HardPath2"), folder);
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath2")), folder);
    // Edition 2 has a key of its own, so the folder of edition 1 does not show there; a value that
    // was not written reads as empty text.
    EXPECT_EQ(settings->getEditionSetting(2, QStringLiteral("HardPath2")), QString());
    // "SRVErsion" and "SRVersion" are one value.
    settings->setProgramSetting(QStringLiteral("SRVErsion"), QStringLiteral("5"));
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("SRVersion")), QStringLiteral("5"));
}

TEST_F(SettingsStores, UserFileIsReadableByTheUserAlone) {
    // The write puts user.reg on disk first. The mask below leaves the owner's bits out and
    // requires that group and others can neither read nor write.
    settings->setProgramFlag(QStringLiteral("WMP"), true);
    const auto permissions = QFile::permissions(workspace.filePath(QStringLiteral("user.reg")));
    EXPECT_EQ(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(SettingsStores, InstallerKeyIsTakenOverOnce) {
    // HardPath3 is left out on purpose: of the folders, 1 and 2 are taken over and 4 stays behind
    // the gap.
    writeInstallerKeys(
        "[HKEY_CLASSES_ROOT\\SoftWare\\VelmoraLanguageProps\\1]\n"
        "RunFromHard=True\nHardPath1=/srv/course1/\nHardPath2=/srv/course2/\nHardPath4=/srv/course4/\n"
        "Design=True\n");
    // This first read finds no key of the user's and sets off the copy; the reads after it look at
    // the user's key.
    EXPECT_TRUE(settings->getEditionFlag(1, QStringLiteral("RunFromHard")));
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath1")), QStringLiteral("/srv/course1/"));
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath2")), QStringLiteral("/srv/course2/"));
    // Copying stops at the first folder number that is missing.
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath4")), QString());
    // From now on the user's key exists: the installer's other values are not seen.
    EXPECT_FALSE(settings->getEditionFlag(1, QStringLiteral("Design")));
}

TEST_F(SettingsStores, InstallerValueMissingIsCopiedEmpty) {
    writeInstallerKeys("[HKEY_CLASSES_ROOT\\SoftWare\\VelmoraLanguageProps\\1]\nHardPath1=/a/\n");
    // The absent RunFromHard does not stop the copy: it reads as false, and HardPath1 still comes
    // across.
    EXPECT_FALSE(settings->getEditionFlag(1, QStringLiteral("RunFromHard")));
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath1")), QStringLiteral("/a/"));
}

TEST_F(SettingsStores, NoKeyAnywhereReadsFalseAndCreatesNothing) {
    EXPECT_FALSE(settings->getEditionFlag(1, QStringLiteral("RunFromHard")));
    core::RegistryAccess::Handle key = 0;
    // The read above must not leave an empty user key behind, because an existing user key hides
    // the installer's values from then on.
    EXPECT_FALSE(access->registryOpenKey(platform::Registry::CurrentUser,
                                         core::SettingsStores::editionSettingsKey(1), &key));
}

TEST_F(SettingsStores, SorbennePack200FallsBackToTheSharedInstallerKey) {
    appState().edition.packSorbenne = 200;
    // The installer key is named 200 alone, without the edition id. Both reads below ask for
    // edition 2 and still get its values.
    writeInstallerKeys(
        "[HKEY_CLASSES_ROOT\\SoftWare\\VelmoraLanguageProps\\200]\n"
        "RunFromHard=True\nHardPath1=/srv/sorbenne/\n");
    EXPECT_TRUE(settings->getEditionFlag(2, QStringLiteral("RunFromHard")));
    EXPECT_EQ(settings->getEditionSetting(2, QStringLiteral("HardPath1")), QStringLiteral("/srv/sorbenne/"));
}

TEST_F(SettingsStores, IniModeKeepsBothStoresInOneFileWithoutCuttingValues) {
    // Mode and file name are set before the first write, so that both stores go to Portable.ini
    // from the start.
    appState().modes.iniMode = true;
    appState().modes.iniFileName = workspace.filePath(QStringLiteral("Portable.ini"));
    const QString longValue = QString(300, u'x');
    // The three blanks at the end are gone when the value is read back, while all 300 letters
    // stay. The registry form differs here: the folder text in the round-trip test keeps its outer
    // blanks.
    settings->setProgramSetting(QStringLiteral("Long"), longValue + QStringLiteral("   "));
    settings->setEditionSetting(1, QStringLiteral("HardPath1"), QStringLiteral("/data/"));
    EXPECT_EQ(settings->getProgramSetting(QStringLiteral("Long")), longValue);
    EXPECT_EQ(settings->getEditionSetting(1, QStringLiteral("HardPath1")), QStringLiteral("/data/"));

    // Reads the file without the stores to pin its layout. The section name is the root key's name
    // with the key path directly behind it, no separator between, and the edition section keeps
    // its closing backslash.
    platform::IniFile ini(appState().modes.iniFileName);
    EXPECT_EQ(ini.readString(QStringLiteral("HKEY_CURRENT_USERSoftWare\\CorvelleV2"), QStringLiteral("Long")),
              longValue);
    EXPECT_EQ(ini.readString(QStringLiteral("HKEY_CURRENT_USERSoftWare\\VelmoraLanguageProps\\1\\"),
                             QStringLiteral("HardPath1")),
              QStringLiteral("/data/"));
    // Nothing went to the registry store.
    EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("user.reg"))));
}

TEST_F(SettingsStores, LearnerPasswordsAreStoredHashed) {
    // The blanks around the name are trimmed before it becomes a subkey, so " Sara " is stored
    // under the edition key as "Sara", which is opened below.
    ASSERT_TRUE(settings->setLearnerPassword(1, QStringLiteral(" Sara "), QStringLiteral("secret")));
    core::RegistryAccess::Handle key = 0;
    ASSERT_TRUE(access->registryOpenKey(platform::Registry::CurrentUser,
                                        core::SettingsStores::editionSettingsKey(1) + QStringLiteral("Sara"), &key));
    QString pass;
    // Looks at the raw stored text, because checkLearnerPassword() also accepts a password kept in
    // clear text and so could not show that a hash was written.
    ASSERT_TRUE(access->registryQueryString(key, QStringLiteral("Pass"), &pass));
    EXPECT_TRUE(core::passwordhash::isHash(pass));
    EXPECT_FALSE(pass.contains(QStringLiteral("secret")));

    // The trimmed name addresses the same password.
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Sara"), QStringLiteral("secret")));
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Sara  "), QStringLiteral("secret")));
    // Unlike value names and flags, passwords are compared with case: "Secret" is not "secret".
    EXPECT_FALSE(settings->checkLearnerPassword(1, QStringLiteral("Sara"), QStringLiteral("Secret")));
    EXPECT_TRUE(settings->hasLearnerPassword(1, QStringLiteral("Sara")));
}

// On a disk that refuses writes a change of the settings fails and says so, and the store keeps
// every value it held, the password hashes among them, in either of its forms.
TEST_F(SettingsStores, ARefusingDiskKeepsTheStoreWhole) {
    for (const bool iniMode : {false, true}) {
        for (const auto way : testsupport::RefusingDisk::Ways) {
            // Every combination of store form and way of refusing gets a new disk, so nothing
            // refused or written in one round reaches the next.
            testsupport::RefusingDisk disk;
            const QString storeName = iniMode ? QStringLiteral("Portable.ini") : QStringLiteral("user.reg");
            appState().modes.iniMode = iniMode;
            appState().modes.iniFileName = disk.filePath(storeName);
            // The fixture's own registry files lie in its workspace, so a second registry is set
            // up on the refusing disk, with the access layer and the stores built on it in turn.
            platform::Registry registryOnDisk(disk.filePath(QStringLiteral("user.reg")),
                                              disk.filePath(QStringLiteral("machine.reg")));
            core::RegistryAccess accessOnDisk(registryOnDisk);
            core::SettingsStores stores(accessOnDisk);
            for (int i = 0; i < 20; ++i)
                ASSERT_TRUE(stores.setEditionSetting(1, QStringLiteral("Value%1").arg(i), QStringLiteral("text %1").arg(i)));
            ASSERT_TRUE(stores.setLearnerPassword(1, QStringLiteral("Sara"), QStringLiteral("secret")));
            // The snapshot has to be taken while the disk still accepts writes; the bytes are
            // compared with it after the refused changes.
            const QByteArray before = disk.readFile(storeName);
            // When refuse() answers false the round is passed over, since the writes below could
            // then succeed and the expectations would not apply.
            if (!disk.refuse(way))
                continue;
            SCOPED_TRACE(testing::Message() << storeName.toStdString() << " on " << disk.how().toStdString());
            // Three kinds of change are tried: replacing a plain value, adding a learner, and
            // replacing a password hash that is already there.
            EXPECT_FALSE(stores.setEditionSetting(1, QStringLiteral("Value0"), QStringLiteral("changed")));
            EXPECT_FALSE(stores.setLearnerPassword(1, QStringLiteral("Ali"), QStringLiteral("other")));
            EXPECT_FALSE(stores.setLearnerPassword(1, QStringLiteral("Sara"), QStringLiteral("changed")));
            EXPECT_EQ(disk.readFile(storeName), before);
            // The store's file must be the sole entry on the disk, so a refused write may not
            // leave a half-written helper file beside it.
            EXPECT_EQ(disk.fileNames(), QStringList{storeName});
            // The same object is asked again: had a refused change stayed in memory, "secret"
            // would no longer match although the file is unchanged.
            EXPECT_TRUE(stores.checkLearnerPassword(1, QStringLiteral("Sara"), QStringLiteral("secret")));
            EXPECT_EQ(stores.getEditionSetting(1, QStringLiteral("Value19")), QStringLiteral("text 19"));
        }
    }
}

TEST_F(SettingsStores, ClearTextPasswordIsAcceptedOnceAndReplacedByItsHash) {
    core::RegistryAccess::Handle key = 0;
    // The password is planted through the registry layer, because setLearnerPassword() would store
    // it hashed.
    ASSERT_TRUE(access->registryCreateKey(platform::Registry::CurrentUser,
                                          core::SettingsStores::editionSettingsKey(1), QStringLiteral("Ali"), &key));
    ASSERT_TRUE(access->registrySetString(key, QStringLiteral("Pass"), QStringLiteral("old")));

    // The check compares with the clear text and, as it matches, writes the hash in its place. A
    // check that looks like a plain read can therefore change the store.
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Ali"), QStringLiteral("old")));
    QString pass;
    ASSERT_TRUE(access->registryQueryString(key, QStringLiteral("Pass"), &pass));
    EXPECT_TRUE(core::passwordhash::isHash(pass));
    // This time the same password is matched against the hash, so the replacement must not lock
    // the learner out.
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Ali"), QStringLiteral("old")));
    EXPECT_FALSE(settings->checkLearnerPassword(1, QStringLiteral("Ali"), QStringLiteral("new")));
}

TEST_F(SettingsStores, NoPasswordMatchesOnlyAnEmptyTypedText) {
    // A learner without a stored password is let in with an empty text, and with nothing else.
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Reza"), QString()));
    EXPECT_FALSE(settings->checkLearnerPassword(1, QStringLiteral("Reza"), QStringLiteral("x")));
    // Setting an empty password succeeds and means having none: hasLearnerPassword() turns false,
    // and the empty text matches again.
    ASSERT_TRUE(settings->setLearnerPassword(1, QStringLiteral("Reza"), QString()));
    EXPECT_FALSE(settings->hasLearnerPassword(1, QStringLiteral("Reza")));
    EXPECT_TRUE(settings->checkLearnerPassword(1, QStringLiteral("Reza"), QString()));
}

TEST_F(SettingsStores, UnsafeLearnerNamesAreRefused) {
    // The name becomes the last part of a key path and, in ini form, of a section header. There a
    // backslash would open a deeper key and a closing bracket would end the header early.
    for (const char* name : {"..", "a/b", "a\\b", ".hidden", "x]y", "k=v", ""}) {
        EXPECT_FALSE(settings->setLearnerPassword(1, QString::fromLatin1(name), QStringLiteral("p"))) << name;
        // An unknown but allowed name with an empty text would give true, as "Reza" does above, so
        // false here shows that the name itself is refused.
        EXPECT_FALSE(settings->checkLearnerPassword(1, QString::fromLatin1(name), QString())) << name;
    }
}

TEST_F(SettingsStores, FileByteSum) {
    // Bytes count as unsigned: 0xff adds 255 and not -1, which makes 1 + 255 + 16 = 272.
    EXPECT_EQ(core::SettingsStores::fileByteSum(workspace.writeFile(QStringLiteral("a.bin"), QByteArray("\x01\xff\x10", 3))),
              std::optional<qint32>(1 + 255 + 16));
    // An empty file gives no sum at all instead of 0, the same answer as for a file that is not
    // there.
    EXPECT_EQ(core::SettingsStores::fileByteSum(workspace.writeFile(QStringLiteral("empty.bin"), QByteArray())),
              std::nullopt);
    EXPECT_EQ(core::SettingsStores::fileByteSum(workspace.filePath(QStringLiteral("missing.bin"))), std::nullopt);
    // The sum wraps as a signed 32-bit value does.
    const QByteArray big(9000000, '\xff');
    // 9000000 * 255 is 2295000000, above the signed limit of 2147483647, so the expected result is
    // 2295000000 - 4294967296 = -1999967296.
    const qint64 exact = 9000000LL * 255;
    EXPECT_EQ(core::SettingsStores::fileByteSum(workspace.writeFile(QStringLiteral("big.bin"), big)),
              std::optional<qint32>(static_cast<qint32>(static_cast<quint32>(exact))));
}

TEST_F(SettingsStores, RegistryCreateKeyJoinsThePathAndRefusesAnEmptyOne) {
    core::RegistryAccess::Handle key = 0;
    EXPECT_FALSE(access->registryCreateKey(platform::Registry::CurrentUser, QString(), QStringLiteral("x"), &key));
    // The subkey brings its own leading separator. The joined path must not double it, which is
    // checked by opening SoftWare\A\B below.
    ASSERT_TRUE(access->registryCreateKey(platform::Registry::CurrentUser, QStringLiteral("SoftWare\\A"),
                                          QStringLiteral("\\B"), &key));
    EXPECT_TRUE(access->registryCloseKey(key));
    // 0 is the value handles start with in these tests; writing through it has to fail instead of
    // reaching some key.
    EXPECT_FALSE(access->registrySetString(0, QStringLiteral("v"), QStringLiteral("t")));

    core::RegistryAccess::Handle opened = 0;
    EXPECT_TRUE(
        access->registryOpenKey(platform::Registry::CurrentUser, QStringLiteral("SoftWare\\A\\B"), &opened));
    EXPECT_TRUE(access->registryCloseKey(opened));
}

}  // namespace

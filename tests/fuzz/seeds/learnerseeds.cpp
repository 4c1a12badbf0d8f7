// Seeds of the learners' files: backups, the learner list, the settings stores and the
// contact details of the progress file with its export.
#include <QDir>
#include <QFile>

#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "learners/backup/userbackupfile.h"
#include "platform/ini/inidocument.h"
#include "platform/registry/registry.h"
#include "platform/text/codepages.h"

namespace fuzzseeds {
namespace {

using fuzzing::joinParts;

// A file that can't be opened is skipped without a word. An existing file is cut to nothing first,
// so no old bytes stay behind the new ones.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A backup through the backup window's writer of a folder holding these files.
QByteArray backupOf(const QString& scratchFolder, const QList<std::pair<QString, QByteArray>>& files) {
    // The source folder has the same path on every call, so it is emptied first. Otherwise the
    // second of two backups from one scratch folder would also hold the files of the first.
    const QString folder = scratchFolder + QStringLiteral("/backup-source");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : files)
        writeAll(folder + u'/' + name, bytes);
    const QString backup = scratchFolder + QStringLiteral("/seed.ndf");
    // The old backup goes as well: should the writer make no new file, the read below gives empty
    // bytes and not the backup of an earlier call.
    QFile::remove(backup);
    learners::writeUserBackup(backup, learners::backupEntries(folder, true));
    return fuzzing::readFile(backup);
}

}  // namespace

// Each input is one switch byte, then a slash-separated list of file names with a two-byte length
// in front, then the backup without a length, since joinParts leaves its last part bare.
// "Book1.xml/old.txt" has 17 characters, so the first seed starts 00 11 00. The backup comes last
// so that its size isn't bound by the 16-bit length.
Seeds backupSeeds(const QString& scratchFolder) {
    const QByteArray learner =
        backupOf(scratchFolder,
                 {{QStringLiteral("Book1.xml"), QByteArray("<?xml version=\"1.0\"?><Root><Unit01/></Root>")},
                  {QStringLiteral("D0U01L02.cav"), QByteArray(300, '\x02')},
                  {QStringLiteral("Rec1.wav"), QByteArray("RIFF\x04\x00\x00\x00WAVE", 12)},
                  {QString::fromUtf16(u"\u06A9\u062A\u0627\u0628.txt"), QByteArray("notes")}});
    // Two records of one name: the later one is restored.
    const QByteArray twice = backupOf(scratchFolder, {{QStringLiteral("a.xml"), QByteArray("first")}}) +
                             backupOf(scratchFolder, {{QStringLiteral("a.xml"), QByteArray("second")}});
    return {
        {QStringLiteral("learner-folder"), QByteArray(1, '\0') + joinParts({"Book1.xml/old.txt", learner})},
        {QStringLiteral("emptied-first"), QByteArray(1, '\1') + joinParts({"old.txt/Rec1.wav", learner})},
        {QStringLiteral("same-name-twice"), QByteArray(1, '\0') + joinParts({"", twice})},
    };
}

Seeds learnerListSeeds() {
    // The names cover what a hand-edited list may hold: a name in Persian letters, blanks around a
    // name, two names that differ only in case, an empty line, a path in place of a name, and a
    // last line without a line end.
    const QByteArray list = persian(QString::fromUtf16(u"Sara\r\nMina Rahimi\r\n\u0639\u0644\u06CC\r\n")) +
                            "  Bob \r\nbob\r\ndefault\r\n\r\n../up\r\nlast";
    return {
        {QStringLiteral("names"), QByteArray(1, '\1') + joinParts({"New Learner", list})},
        {QStringLiteral("typed-twice"), QByteArray(1, '\0') + joinParts({"SARA", "Sara\r\n"})},
    };
}

// Builds the three stores the settings harness reads: a user store through the registry writer, a
// machine store as literal text, and an INI file for portable mode. All of them are made before
// the seeds are put together, because the first seed reads both registry files back from disk.
Seeds settingsSeeds(const QString& scratchFolder) {
    const QString user = scratchFolder + QStringLiteral("/settings-user.reg");
    const QString machine = scratchFolder + QStringLiteral("/settings-machine.reg");
    // Both files are removed first so that no value of an earlier call can turn up in the seeds.
    QFile::remove(user);
    QFile::remove(machine);
    {
        // The block ends the registry object's life before the machine file is written by hand and
        // the user file is read back.
        platform::Registry registry(user, machine);
        platform::Registry::Handle key = 0;
        registry.createKey(platform::Registry::CurrentUser, QStringLiteral("SoftWare\\CorvelleV2"), &key);
        using platform::RegistryValue;
        for (const auto& [name, value] : {std::pair{"Transition", "True"}, std::pair{"PagePrevPrecent", "75"},
                                          std::pair{"OptionRolePLay", "2"}, std::pair{"SRVErsion", "Sphinx"},
                                          std::pair{"CheckCaseSensitive", "true"}, std::pair{"WMP", "yes"}})
            registry.setValue(key, QString::fromLatin1(name),
                              RegistryValue::string(QString::fromLatin1(value)));
        registry.closeKey(key);
    }
    // Backslashes are doubled twice here, once for C++ and once for the registry text: the file
    // holds D:\\Course\\, which stands for D:\Course\.
    writeAll(machine,
             "[HKEY_CLASSES_ROOT\\SoftWare\\VelmoraLanguageProps\\1]\r\nRunFromHard=\"True\"\r\n"
             "HardPath1=\"D:\\\\Course\\\\\"\r\nHardPath2=\"E:\\\\\"\r\n");
    platform::IniDocument ini = platform::IniDocument::parse(QString());
    const QString section = QStringLiteral("HKEY_CURRENT_USERSoftWare\\CorvelleV2");
    ini.setValue(section, QStringLiteral("OptionPagePreview"), QStringLiteral("True"));
    ini.setValue(section, QStringLiteral("PagePrevPrecent"), QStringLiteral("33"));
    // The blanks and quotes belong to the value itself, so this entry exercises how the INI writer
    // keeps them.
    ini.setValue(section, QStringLiteral("SRVErsion"), QStringLiteral(" \"quoted\" "));
    const QByteArray iniFile = ini.serialize().toLatin1();
    // The three leading bytes are flags, switches and choices. Flags 08 shifted right by 3 give
    // edition 1, whose key the machine store above holds; 0B adds portable mode and engines by
    // name; 06 sets the shared key, so the harness uses pack 200 and the literal store has a key
    // ending in 200. Choices 07 give preview size 7 % 5 - 1 = 1 and role play level 7 / 5 = 1,
    // while choices 00 give size -1, the case that reads back as 0. The explicit length 3 keeps
    // the zero bytes.
    return {
        {QStringLiteral("stores"),
         QByteArray("\x08\xA5\x07", 3) +
             joinParts({"HardPath1", "C:\\Course\\", fuzzing::readFile(user), fuzzing::readFile(machine), ""})},
        {QStringLiteral("portable"),
         QByteArray("\x0B\x5A\x10", 3) + joinParts({"Design", "True", "", "", iniFile})},
        {QStringLiteral("shared-installer-key"),
         QByteArray("\x06\x00\x00", 3) +
             joinParts({"Compile", "\x01value", "",
                        "[HKEY_CLASSES_ROOT\\SoftWare\\VelmoraLanguageProps\\200]\r\nCompile=\"TRUE\"\r\n",
                        ""})},
    };
}

}  // namespace fuzzseeds

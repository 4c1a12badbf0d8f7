// The workbench's report tools: script listings, the PCM check, sound lengths from headers and
// their way into the progress template.
#include <QDir>
#include <QDomDocument>

#include "coursedata/archives/filelist.h"
#include "coursedata/coursedatafixture.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressfile.h"
#include "support/fakemessageboxes.h"
#include "workbench/scriptreports.h"
#include "workbench/soundlength.h"
#include "workbench/wavetimes.h"
#include "workbench/workbenchfixtures.h"

using namespace coursedata;
using namespace workbench;
using namespace workbenchfixtures;

namespace {

// Page object files are written into the workspace's "uni" folder with the real writer, listed by
// name or by a tool's own pattern, and handed to the report function; the tests then compare its
// result and the files it leaves. Waves and templates go through the same workspace, so each path
// a tool looks up has to be laid out before the call.
class ReportTest : public CoursedataFixture {
protected:
    QString folder() const { return workspace.filePath(QStringLiteral("uni")); }
    void write(const QString& name, const PageObjectList& objects) {
        workspace.makeFolder(QStringLiteral("uni"));
        // A failed ASSERT leaves this helper and not the calling test, which then goes on without
        // the file. The helper has to return void for ASSERT to compile.
        ASSERT_TRUE(writePageObjectFile(folder() + u'/' + name, objects, 1));
    }
};

TEST_F(ReportTest, Command1FindsTheLongestTrimmedText) {
    write(QStringLiteral("a.Con"),
          {soundObject(QStringLiteral("abc   ")), soundObject(QStringLiteral("  abcdef"))});
    write(QStringLiteral("b.Can"), {soundObject(QStringLiteral("abcd"))});
    // Spaces at both ends do not count: "abc   " gives 3, "  abcdef" gives 6 and "abcd" gives 4.
    // The maximum runs over the whole list of files, and an empty list gives 0.
    EXPECT_EQ(command1(folder(), {"a.Con", "b.Can"}), 6);  // "abcdef"
    EXPECT_EQ(command1(folder(), {}), 0);
}

TEST_F(ReportTest, CalcSoundScriptsWritesEachTripleOncePerFileAndCountsEveryLine) {
    // The triple is sound, start and end. "again" repeats (s.wav, 0, 100) within its file, so it
    // is counted but not written, while the same triple in the second file is written again. The
    // object with a last argument of 0 is no script line and drops out of both numbers: 3 + 1
    // lines counted, 2 + 1 written.
    write(QStringLiteral("D1u01l01.Con"),
          {scriptLine("s.wav", "0", "100", " Hi "), scriptLine("s.wav", "0", "100", "again"),
           scriptLine("s.wav", "5", "6", "no script", 0), scriptLine("s.wav", "100", "200", "Bye", 5)});
    write(QStringLiteral("D1u01l02.Con"), {scriptLine("s.wav", "0", "100", "Hi")});
    const QString report = workspace.filePath(QStringLiteral("program/ScriptReport.txt"));
    const SoundScriptReport result = cmdCalcSoundScripts(
        folder(), listFiles(folder(), QString::fromUtf16(CalcSoundScriptsPattern)), report);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.count, 4);
    EXPECT_EQ(result.linesWritten, 3);
    // Sound, start and end are filled with spaces to 25 characters and still separated by tabs.
    // The file name and the trimmed text are not padded, so " Hi " ends up as "Hi" right before
    // the line end.
    auto padded = [](const char* field) { return QString::fromLatin1(field).leftJustified(25, u' '); };
    const QString expected = QStringLiteral("D1u01l01.Con\t") + padded("s.wav") + u'\t' + padded("0") +
                             u'\t' + padded("100") + QStringLiteral("\tHi\r\n") +
                             QStringLiteral("D1u01l01.Con\t") + padded("s.wav") + u'\t' + padded("100") +
                             u'\t' + padded("200") + QStringLiteral("\tBye\r\n") +
                             QStringLiteral("D1u01l02.Con\t") + padded("s.wav") + u'\t' + padded("0") +
                             u'\t' + padded("100") + QStringLiteral("\tHi\r\n");
    EXPECT_EQ(QString::fromLatin1(workspace.readFile(QStringLiteral("program/ScriptReport.txt"))), expected);
}

TEST_F(ReportTest, CheckWaveFilePcmListsOnlyPcmWaves) {
    workspace.writeFile(QStringLiteral("uni/a.wav"), waveFile(1, 16000, 10));
    workspace.writeFile(QStringLiteral("uni/b.wav"), waveFile(85, 4000, 10));  // MPEG
    // Four bytes hold no format to read. Neither this file nor the absent "gone.wav" may appear in
    // the list, not even as an error.
    workspace.writeFile(QStringLiteral("uni/c.wav"), "RIFF");
    EXPECT_EQ(checkWaveFilePCM(folder(), {"a.wav", "b.wav", "c.wav", "gone.wav"}), QStringList{"PCM: a.wav"});
}

TEST_F(ReportTest, ReadFilePropertiesPlaysEachLineAndSavesItsSound) {
    write(QStringLiteral("D1U01L01.Con"), {scriptLine("D1U01S01.wav", "100", "900", "Hello"),
                                           scriptLine("D1U01S01.wav", "0", "1", "not a line", 0)});
    // The first line names a sound that is never written to the workspace. It is still printed,
    // because printing comes before the sound is fetched, and then the run stops, so the second
    // line is not printed although its sound exists.
    write(QStringLiteral("D1U01L02.con"), {scriptLine("D1U01S02.wav", "5", "6", "Missing"),
                                           scriptLine("D1U01S01.wav", "7", "8", "Never reached")});
    write(QStringLiteral("D1U01L01.Can"), {scriptLine("D1U01S01.wav", "1", "2", "Answers are skipped")});
    workspace.writeFile(QStringLiteral("program/123.tzh/1U/D1U01S01.wav"), "the first sound");
    const QString test = workspace.filePath(QStringLiteral("out/Test.wav"));
    workspace.makeFolder(QStringLiteral("out"));

    std::vector<std::tuple<QString, qint64, qint64>> played;
    // The lambda takes the place of the player and notes each call. It answers true every time, so
    // the end of this run comes from the missing sound and not from playing. The pattern "*" also
    // hands over the .Can file, which the tool itself must pass over.
    const SoundScriptListing listing = cmdReadFileProperties(
        folder(), listFiles(folder(), QStringLiteral("*")), core::appState().paths.programFolder, test,
        [&played](const QString& path, qint64 from, qint64 to) {
            played.emplace_back(QFileInfo(path).fileName(), from, to);
            return true;
        });
    EXPECT_EQ(listing.printed, (QStringList{"D1U01S01.wav\tHello\t100\t900", "D1U01S02.wav\tMissing\t5\t6"}));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], std::make_tuple(QStringLiteral("D1U01S01.wav"), qint64(100), qint64(900)));
    EXPECT_EQ(workspace.readFile(QStringLiteral("out/Test.wav")), "the first sound");
    EXPECT_TRUE(listing.error.contains(QStringLiteral("D1U01S02.wav"))) << listing.error.toStdString();
}

TEST(SoundLength, FromTheWaveHeaderElseFromTheMpegReader) {
    testsupport::TempWorkspace workspace;
    // The reader gives 1234 for any path, so a result of 500 for the wave can come only from its
    // header: 8000 bytes at 16000 bytes a second are 500 ms.
    const auto mp3Length = [](const QString&) { return std::optional<qint64>(1234); };
    const QString wave = workspace.writeFile(QStringLiteral("s.wav"), waveFile(1, 16000, 8000));
    EXPECT_EQ(soundFileLength(wave, mp3Length), 500);
    const QString mp3 = workspace.writeFile(QStringLiteral("s.mp3"), "frames");
    EXPECT_EQ(soundFileLength(mp3, mp3Length), 1234);
    EXPECT_EQ(soundFileLength(mp3, {}), std::nullopt);
}

// The three entries differ in their fourth field, where the length belongs: "0" is replaced, a
// missing field is added, and the 7 must survive because no length is found for that sound.
const QByteArray WaveTemplate =
    "<?xml version=\"1.0\"?>\n"
    "<Book1>\n"
    "  <Unit01>\n"
    "    <L1>\n"
    "      <Audio1>1ToU01L01.wav,False,0,0</Audio1>\n"
    "      <Audio2>1ToU01L02.wav,False,0</Audio2>\n"
    "      <Audio3>1ToU01L03.wav,False,0,7</Audio3>\n"
    "    </L1>\n"
    "  </Unit01>\n"
    "</Book1>\n";

TEST_F(ReportTest, WaveTimesGoIntoTheAudioEntriesAndMissingOnesIntoTheErrorFile) {
    auto& s = core::appState();
    s.edition.bookCode = QStringLiteral("To");
    testsupport::setProgressBook(QStringLiteral("Book1.xml"), QStringLiteral("<Book1>"));
    workspace.writeFile(QStringLiteral("program/Res/default/Book1.xml"), WaveTemplate);
    workspace.writeFile(QStringLiteral("disc/123.tzh/To/1ToU01L01.wav"), waveFile(1, 16000, 8000));
    workspace.writeFile(QStringLiteral("disc/123.tzh/To/1ToU01L02.wav"), "an MPEG stream");
    // "notes" is not a sound name and passes without a message. 1ToU01L09.wav is neither on the
    // disc nor in the template, and 1ToU01L03.wav is in the template but not on the disc; each of
    // these two leads to a line in the error file.
    write(QStringLiteral("ToU01L01.con"),
          {soundObject(QStringLiteral("1ToU01L01.wav")), soundObject(QStringLiteral("notes")),
           soundObject(QStringLiteral("1ToU01L02.wav")), soundObject(QStringLiteral("1ToU01L09.wav")),
           soundObject(QStringLiteral("1ToU01L03.wav"))});
    write(QStringLiteral("ToU01Q01.con"), {soundObject(QStringLiteral("1ToU01L01.wav"))});  // not listed
    workspace.writeFile(QStringLiteral("uni/ToU01Z01.con"), QByteArray());                  // empty: skipped

    const core::ModeSwitches modes;
    const ProgressFile progress(*paths, modes);
    const QStringList files = listFiles(folder(), waveTimePattern(s.edition.bookCode));
    EXPECT_EQ(files, (QStringList{"ToU01L01.con", "ToU01Z01.con"}));
    const QString errors = workspace.filePath(QStringLiteral("Errors.txt"));
    // The reader knows a length for the L02 sound alone, whose bytes are no wave. L01 gets 500
    // from its header, so two lengths are written, each with a space before the number.
    const WaveTimeReport report = checkConFilesAndCalculateTotaWavetime(
        progress, *paths, folder(), files, errors, [](const QString& path) -> std::optional<qint64> {
            return path.endsWith(QStringLiteral("L02.wav")) ? std::optional<qint64>(1234) : std::nullopt;
        });
    EXPECT_TRUE(report.saved);
    EXPECT_EQ(report.lengthsWritten, 2);
    const QString xml =
        QString::fromUtf8(workspace.readFile(QStringLiteral("program/Res/default/Book1.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Audio1>1ToU01L01.wav,False,0, 500</Audio1>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Audio2>1ToU01L02.wav,False,0, 1234</Audio2>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Audio3>1ToU01L03.wav,False,0,7</Audio3>")));
    // The name after "File Not Found:" is filled with spaces to 1020 characters, the one after
    // "Sound Not Read:" is not. The comparison covers the whole file, so the empty ToU01Z01.con
    // must leave no line.
    const QByteArray expected =
        "ToU01L01.con File Not Found:" + QByteArray("1ToU01L09.wav").leftJustified(1020, ' ') +
        "\r\nToU01L01.con Sound Not Read:1ToU01L03.wav\r\n";
    EXPECT_EQ(workspace.readFile(QStringLiteral("Errors.txt")), expected);
}

// In design mode a progress template that does not load is reported for the author to see.
TEST_F(ReportTest, WaveTimesReportATemplateThatDoesNotLoadInDesignMode) {
    testsupport::setProgressBook(QStringLiteral("Missing.xml"), QStringLiteral("<Book1>"));
    core::ModeSwitches modes;
    const ProgressFile progress(*paths, modes);
    const auto noMp3 = [](const QString&) -> std::optional<qint64> { return std::nullopt; };
    // The progress file object is made once, before the loop, while the switch changes between the
    // rounds; the second round passes only if it sees the later value. With an empty file list the
    // message can come from nothing but loading the template.
    for (const bool design : {false, true}) {
        modes.designMode = design;
        const WaveTimeReport report = checkConFilesAndCalculateTotaWavetime(
            progress, *paths, folder(), {}, workspace.filePath(QStringLiteral("Errors.txt")), noMp3);
        EXPECT_EQ(
            report.loadMessages.contains(QStringLiteral("error loading XML File,Please check Log file!")),
            design);
    }
    core::appState().modes.designMode = false;
}

}  // namespace

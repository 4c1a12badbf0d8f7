// The player's command line: the edition, the pack it starts as, design mode, voice commands,
// the developer's list.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QProcess>

#include "core/editions/editionstart.h"
#include "support/waiting.h"

namespace {

// Runs the parser in-process, with no program started. A line the parser itself rejects, such as
// an unknown option, comes back as a missing choice with an error text, in the same form as a
// refusal from ProgramOptions::read, so callers check both alike.
app::ProgramChoiceRead readArguments(const QStringList& arguments) {
    const app::ProgramOptions options;
    QCommandLineParser parser;
    options.addTo(parser);
    // parse() takes the first entry as the program's name and skips it. Without the name in front,
    // the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("courseplayer")} + arguments))
        return {std::nullopt, parser.errorText()};
    return options.read(parser);
}

TEST(CommandLine, ReadsTheEditionAndThePackToStart) {
    struct Case {
        QStringList arguments;
        int edition;  // 0: an error
        // Stays nullopt when no --pack is given: "--edition 10" alone must not fill in a pack.
        std::optional<qint16> pack;
        bool selectProgram;
        // Only error rows compare this. Matching the start lets a row leave out the tail, such as
        // the list of packs.
        const char* error;  // the start of the error text
        // The defaults let rows stop early. A row that sets voiceCommands alone still has to write
        // out design first, because the values go by position.
        bool design = false;
        bool voiceCommands = false;
    };
    const Case cases[] = {
        {{}, 1, std::nullopt, false, ""},
        {{"--edition", "10"}, 10, std::nullopt, false, ""},
        {{"--edition", "10", "--pack", "11"}, 10, 11, false, ""},
        {{"--edition", "5", "--pack", "5"}, 5, 5, false, ""},
        {{"--edition", "2", "--pack", "200"}, 2, 200, false, ""},
        {{"--select-program"}, 1, std::nullopt, true, ""},
        {{"--design"}, 1, std::nullopt, false, "", true},
        {{"--edition", "10", "--pack", "11", "--design", "--voice-commands"}, 10, 11, false, "", true, true},
        {{"--select-program", "--voice-commands"}, 1, std::nullopt, true, "", false, true},
        {{"--select-program", "--design"},
         0,
         std::nullopt,
         false,
         "the developer's program list has a \"Design\" box of its own"},
        {{"--edition", "31"}, 0, std::nullopt, false, "the edition must be a number from 1 to 30"},
        {{"--edition", "ten"}, 0, std::nullopt, false, "the edition must be a number from 1 to 30"},
        {{"--edition", "10", "--pack", "12"},
         0,
         std::nullopt,
         false,
         "edition 10 has no pack 12; its packs: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"},
        {{"--edition", "10", "--pack", "six"}, 0, std::nullopt, false, "edition 10 has no pack six"},
        {{"--edition", "3", "--pack", "1"}, 0, std::nullopt, false, "edition 3 comes in no packs"},
        {{"--pack", "1"}, 0, std::nullopt, false, "edition 1 comes in no packs"},
        {{"--select-program", "--edition", "10", "--pack", "6"},
         0,
         std::nullopt,
         false,
         "the developer's program list takes its packs from its own buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const app::ProgramChoiceRead read = readArguments(c.arguments);
        // Error rows end here, since they have no choice for the checks below to read.
        if (c.edition == 0) {
            EXPECT_FALSE(read.choice);
            EXPECT_TRUE(read.error.startsWith(QString::fromLatin1(c.error))) << read.error.toStdString();
            continue;
        }
        // Guards the dereferences that follow. A failure leaves the whole test, so later rows do
        // not run.
        ASSERT_TRUE(read.choice) << read.error.toStdString();
        EXPECT_EQ(read.choice->edition, c.edition);
        EXPECT_EQ(read.choice->pack, c.pack);
        EXPECT_EQ(read.choice->selectProgram, c.selectProgram);
        EXPECT_EQ(read.choice->design, c.design);
        EXPECT_EQ(read.choice->voiceCommands, c.voiceCommands);
    }
}

// Every pack an edition comes in is accepted for it.
TEST(CommandLine, AcceptsEveryPackOfEveryEdition) {
    // Covers the range of editions that the parser's error text gives. An edition with an empty
    // pack list adds no checks.
    for (int edition = 1; edition <= 30; ++edition) {
        for (const qint16 pack : core::editionPacks(edition)) {
            const app::ProgramChoiceRead read =
                readArguments({QStringLiteral("--edition"), QString::number(edition),
                               QStringLiteral("--pack"), QString::number(pack)});
            ASSERT_TRUE(read.choice) << edition << " " << pack << " " << read.error.toStdString();
            EXPECT_EQ(read.choice->pack, pack);
        }
    }
}

// The program refuses a pack its edition lacks, saying why, before it starts anything.
TEST(CommandLine, TheProgramSaysWhyItRefusesAPack) {
    // Starts the built executable, so the exit code and the output streams are covered as well as
    // the parsing.
    QProcess run;
    run.start(QStringLiteral(COURSEPLAYER_EXECUTABLE), {QStringLiteral("--edition"), QStringLiteral("10"),
                                                        QStringLiteral("--pack"), QStringLiteral("0")});
    // False when the program failed to start or ran out of time; the exit code would mean nothing
    // then.
    ASSERT_TRUE(run.waitForFinished(testsupport::PatientWaitMs));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(run.readAllStandardError().contains("courseplayer: edition 10 has no pack 0; its packs: 1,"));

    QProcess help;
    help.start(QStringLiteral(COURSEPLAYER_EXECUTABLE), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(testsupport::PatientWaitMs));
    EXPECT_TRUE(help.readAllStandardOutput().contains("--pack <number>"));
}

// On a machine without a display (a terminal, a build server) the program still lists its
// options and refuses a pack its edition lacks, instead of ending on the missing display.
TEST(CommandLine, HelpAndARefusedPackNeedNoDisplay) {
    // A copy for the child processes; the test's own environment keeps its variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a build server may set it to a platform such as offscreen, which
    // needs no display and would hide a failure.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* stdoutHas;
        const char* stderrHas;
    } cases[] = {
        {{"--help"}, 0, "--pack <number>", ""},
        {{"-h"}, 0, "--select-program", ""},
        {{"--help-all"}, 0, "--edition <id>", ""},
        {{"--edition", "10", "--pack", "0"}, 2, "", "courseplayer: edition 10 has no pack 0"},
        {{"--edition", "31"}, 2, "", "courseplayer: the edition must be a number from 1 to 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess run;
        // Has to come before start(), which hands the environment to the new process.
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(COURSEPLAYER_EXECUTABLE), c.arguments);
        ASSERT_TRUE(run.waitForFinished(testsupport::PatientWaitMs));
        // Qt aborts when it can't load a display platform, which counts as a crash exit. The exit
        // code is valid only after a normal exit, so this is checked first.
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), c.exitCode);
        // Reading empties the process's buffer, so the bytes are kept for both the checks and the
        // failure messages.
        const QByteArray out = run.readAllStandardOutput();
        const QByteArray err = run.readAllStandardError();
        EXPECT_TRUE(out.contains(c.stdoutHas)) << out.toStdString();
        EXPECT_TRUE(err.contains(c.stderrHas)) << err.toStdString();
        // Among these rows only the help requests exit with 0, and their usage line has to be the
        // first thing printed.
        if (c.exitCode == 0) {
            EXPECT_TRUE(out.startsWith("Usage: courseplayer")) << out.toStdString();
        }
    }
}

}  // namespace

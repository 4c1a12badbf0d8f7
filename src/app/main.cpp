// The course player: starts the program for its course edition.
#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/commandline.h"
#include "app/programsetup.h"

namespace {

const QString kDescription = QStringLiteral("Plays interactive multimedia language courses.");

// "--help", and a command line of the player's own options that asks for nothing that can
// start, are answered before the program connects to a display, so that they are answered
// on a machine without one too. The exit code when the command line is answered so.
std::optional<int> answerWithoutDisplay(int argc, char** argv, const app::ProgramOptions& options) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help = parser.addHelpOption();
    options.addTo(parser);
    // Options of Qt's own (-platform, -display ...) are not the parser's: the program reads
    // such a command line once the application has taken them out.
    const bool ownOptionsOnly = parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application the usage line has no program name of its own, and Qt's
        // own options are not listed.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("courseplayer"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (!ownOptionsOnly)
        return std::nullopt;
    const app::ProgramChoiceRead read = options.read(parser);
    if (read.choice)
        return std::nullopt;
    std::fprintf(stderr, "courseplayer: %s\n", qPrintable(read.error));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ProgramOptions options;
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv, options))
        return *answered;
    // Qt Multimedia 6.4 plays through GStreamer here; its FFmpeg backend fails without a
    // sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("courseplayer"));
    // No display name: the window system would append it to every window's title, and the
    // task bar must read as the window's own caption.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addHelpOption();
    options.addTo(parser);
    parser.process(application);
    const app::ProgramChoiceRead read = options.read(parser);
    if (!read.choice) {
        std::fprintf(stderr, "courseplayer: %s\n", qPrintable(read.error));
        return 2;
    }
    const app::ProgramChoice& choice = *read.choice;

    app::ProgramSetup program(choice.edition, QApplication::applicationDirPath());
    if (choice.pack)
        program.choosePack(*choice.pack);
    program.setVoiceCommandsAvailable(choice.voiceCommands);
    if (choice.selectProgram) {
        if (!program.startDeveloperSelection())
            return 1;
        return application.exec();
    }
    // The developer's list has a "Design" box of its own for each edition.
    if (choice.design)
        program.startInDesignMode();
    if (!program.start())
        return 1;
    // As on Windows, a program whose start-up left no window open has nothing more to do.
    const auto windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); }))
        return 0;
    return application.exec();
}

// The course player: starts the program for its course edition.
#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "app/commandline.h"
#include "app/programsetup.h"

int main(int argc, char** argv) {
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
    parser.setApplicationDescription(QStringLiteral("Plays interactive multimedia language courses."));
    parser.addHelpOption();
    const app::ProgramOptions options;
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

// The course player: starts the program for its course edition.
#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>
#include <algorithm>
#include <cstdio>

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
    const QCommandLineOption editionOption(
        QStringLiteral("edition"), QStringLiteral("The course edition to start (1 to 30; default 1)."),
        QStringLiteral("id"), QStringLiteral("1"));
    parser.addOption(editionOption);
    const QCommandLineOption selectProgramOption(
        QStringLiteral("select-program"),
        QStringLiteral("Opens the developer's program list, from which any edition starts; closing it ends "
                       "the program."));
    parser.addOption(selectProgramOption);
    const QCommandLineOption voiceCommandsOption(
        QStringLiteral("voice-commands"),
        QStringLiteral(
            "Makes voice commands available, which no edition had: the learner turns them on in the "
            "settings (Speech Reco: level 2 or 3 and \"Voice Command\")."));
    parser.addOption(voiceCommandsOption);
    parser.process(application);

    bool ok = false;
    const int edition = parser.value(editionOption).toInt(&ok);
    if (!ok || edition < 1 || edition > 30) {
        std::fprintf(stderr, "courseplayer: the edition must be a number from 1 to 30\n");
        return 2;
    }

    app::ProgramSetup program(edition, QApplication::applicationDirPath());
    program.setVoiceCommandsAvailable(parser.isSet(voiceCommandsOption));
    if (parser.isSet(selectProgramOption)) {
        if (!program.startDeveloperSelection())
            return 1;
        return application.exec();
    }
    if (!program.start())
        return 1;
    // As on Windows, a program whose start-up left no window open has nothing more to do.
    const auto windows = QApplication::topLevelWidgets();
    if (std::none_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->isVisible(); }))
        return 0;
    return application.exec();
}

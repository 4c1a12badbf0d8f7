/*
 * Brings up a virtual X server with openbox on it, then checks from outside Qt how a program's
 * windows really stand there and works them with pointer and key input. The session has to be
 * started before anything else here is of use, and the tests then run on the xcb platform. The
 * command-line tools are given no display, so they take the one in this program's environment.
 * Each check reads the state once, so a caller that expects a change repeats it while events run.
 */
#include "support/windowmanager.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <csignal>

#include "support/testprogram.h"
#include "support/waiting.h"

namespace testsupport {

// The modifier runs in the child between fork and exec, so the setting holds before openbox's own
// code begins, at every try. The kernel ties this signal to the thread that forked, so start()
// belongs on a thread that outlives the session.
WindowManagerSession::WindowManagerSession() {
    // It ends with this program, also when it is killed.
    openbox_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// This body runs before the members are destroyed, so openbox ends while its X server is still
// there. If openbox is not running, the calls do nothing.
WindowManagerSession::~WindowManagerSession() {
    openbox_.terminate();
    if (!openbox_.waitForFinished(5000))
        openbox_.kill();
}

// Names the first absent tool only; an empty text means that all were found.
QString WindowManagerSession::missingTool(const QStringList& tools) {
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup installs it)").arg(tool);
    return {};
}

// Returns an empty text on success, otherwise the reason. The server comes before openbox, which
// needs a display to manage.
QString WindowManagerSession::start() {
    if (const QString missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xprop"),
                                             QStringLiteral("xdotool")});
        !missing.isEmpty())
        return missing;
    if (const QString whyNot = xvfb_.start(); !whyNot.isEmpty())
        return whyNot;
    // A window manager announces itself by the id in this root property. While it is unset,
    // xprop's text holds no id and the list stays empty.
    const auto managing = [] {
        return !windowIds(xprop(0, {QStringLiteral("_NET_SUPPORTING_WM_CHECK")})).isEmpty();
    };
    // Now and then openbox comes up on a busy machine without ever taking the screen (it runs,
    // and the root window shows no window manager), or ends as it starts: it is started once
    // more then.
    constexpr int Tries = 2;
    QString said;
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        // The wait ends as soon as openbox manages the screen or has stopped. Each try gets 3 *
        // 20000 / 2 = 30000 ms.
        openbox_.start(QStringLiteral("openbox"), {});
        // A loaded machine may take long to start it.
        if (waitFor([&] { return openbox_.state() == QProcess::NotRunning || managing(); }, 3 * PatientWaitMs / Tries) &&
            openbox_.state() != QProcess::NotRunning)
            return {};
        // An openbox that runs without managing has to be gone before the next try, because
        // QProcess refuses to start while its process still runs.
        if (openbox_.state() != QProcess::NotRunning) {
            openbox_.kill();
            openbox_.waitForFinished(PatientWaitMs);
        }
        // Only the last try's output is kept for the message.
        said = QString::fromLocal8Bit(openbox_.readAllStandardError() + openbox_.readAllStandardOutput());
    }
    return QStringLiteral("openbox did not manage the screen of %1 (it said: %2)")
        .arg(qEnvironmentVariable("DISPLAY"), said.trimmed());
}

// The platform is set whatever the environment says, and before the QApplication is made, which
// reads it once. GoogleTest must have read its options already.
int runTests(int argc, char** argv, bool onTheXServer) {
    qputenv("QT_QPA_PLATFORM", onTheXServer ? QByteArray("xcb") : QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return runTestsInApplication(argc, argv);
}

// A `window` of 0 means the root window. This blocks without running events, which is no
// hindrance: the X server holds the properties and answers for them itself. If xprop fails, the
// text is empty and looks like an absent property.
QString xprop(WId window, const QStringList& properties) {
    QStringList arguments = window == 0 ? QStringList{QStringLiteral("-root")}
                                        : QStringList{QStringLiteral("-id"), QString::number(window)};
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments + properties);
    process.waitForFinished(PatientWaitMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Ids come in the order of the text, so "0x200003, 0x400005" gives 2097155 and then 4194309.
QList<WId> windowIds(const QString& text) {
    QList<WId> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (QRegularExpressionMatchIterator it = hex.globalMatch(text); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}

// The stacking list runs from the bottom window to the top one, so a higher index lies nearer the
// viewer. The window must also name `owner`, and nothing else, as the one it is transient for.
bool standsAbove(const QWidget& window, const QWidget& owner) {
    const QList<WId> transientFor = windowIds(xprop(window.winId(), {QStringLiteral("WM_TRANSIENT_FOR")}));
    const QList<WId> stacking = windowIds(xprop(0, {QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
    return transientFor == QList<WId>{owner.winId()} && stacking.contains(window.winId()) &&
           stacking.indexOf(window.winId()) > stacking.indexOf(owner.winId());
}

bool fillsTheScreen(const QWidget& window) {
    return xprop(window.winId(), {QStringLiteral("_NET_WM_STATE")})
        .contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
}

// When no window is active the property may hold 0x0, which matches no window's id.
bool hasTheFocus(const QWidget& window) {
    return windowIds(xprop(0, {QStringLiteral("_NET_ACTIVE_WINDOW")})) == QList<WId>{window.winId()};
}

// Compares the X server's position of the window with Qt's own. The two can differ until Qt has
// handled the events of a move, so callers repeat this while events run. Coordinates may be
// negative, for a window partly off the screen.
bool placedAsShown(const QWidget& window) {
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    if (!process.waitForFinished(PatientWaitMs))
        return false;
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    static const QRegularExpression corner(
        QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)\\s+Absolute upper-left Y:\\s+(-?\\d+)"));
    const QRegularExpressionMatch found = corner.match(info);
    return found.hasMatch() && info.contains(QStringLiteral("IsViewable")) &&
           QPoint(found.captured(1).toInt(), found.captured(2).toInt()) == window.mapToGlobal(QPoint(0, 0));
}

// Compares what the window paints of itself with what the screen shows at that place, so another
// window over it makes the two differ. `area` is in the window's coordinates; a null one means the
// whole window.
bool seenOnScreen(QWidget& window, QRect area) {
    const QRect part = area.isNull() ? window.rect() : area;
    const QImage own = window.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(window.mapToGlobal(part.topLeft()), part.size());
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    // An empty image must fail here: without pixels the last test would read 0 >= 0 and pass.
    if (screen.size() != own.size() || own.isNull())
        return false;
    const auto near = [](QRgb a, QRgb b) {
        constexpr int Tolerance = 24;
        return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
    };
    qint64 agreeing = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            agreeing += near(own.pixel(x, y), screen.pixel(x, y)) ? 1 : 0;
    // Nine pixels in ten must agree: of 200 by 100, 18000 pass and 17999 do not.
    return agreeing * 10 >= qint64(own.width()) * own.height() * 9;
}

namespace xinput {
namespace {

// Blocks without running events, so the program handles the input only after this returns.
bool xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(PatientWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QStringList keyArguments(const QStringList& names, int delayMs) {
    return QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs)} + names;
}

}  // namespace

// The pointer comes onto the point from beside it, so that the window under it sees it arrive
// also when it was there already (a window that closed under it).
bool clickAt(QPoint screenPoint, int button) {
    const auto moveTo = [](QPoint p) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                           QString::number(p.y())};
    };
    // One run carries out the commands in order: for (100, 50) the pointer goes to (101, 51), then
    // to (100, 50), and then clicks.
    return xdotool(moveTo(screenPoint + QPoint(1, 1)) + moveTo(screenPoint) +
                   QStringList{QStringLiteral("click"), QString::number(button)});
}

// True means that the click was sent; the widget handles it when the caller next runs events.
// `area` is in the widget's coordinates.
bool click(const QWidget& widget, QRect area, int button) {
    // The window manager may still be placing a window that has just come up: the click waits
    // until the window stands where the program believes it stands.
    const QWidget& window = *widget.window();
    if (!waitFor([&] { return window.isVisible() && placedAsShown(window); }))
        return false;
    const QRect place = area.isNull() ? widget.rect() : area;
    return clickAt(widget.mapToGlobal(place.center()), button);
}

// No window is named, so the keys go to the one that has the focus.
bool keys(const QStringList& names, int delayMs) {
    return xdotool(keyArguments(names, delayMs));
}

bool hold(const QWidget& widget, int holdMs) {
    const QWidget& window = *widget.window();
    if (!waitFor([&] { return window.isVisible() && placedAsShown(window); }))
        return false;
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    // xdotool runs beside the program, which takes the press, the hold's ticks and the release
    // as they come.
    QProcess process;
    // xdotool's sleep takes seconds: 1500 ms becomes "1.5".
    process.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                   QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
                   QStringLiteral("sleep"), QString::number(holdMs / 1000.0), QStringLiteral("mouseup"),
                   QStringLiteral("1")});
    // The time limit grows by `holdMs`, since xdotool itself sleeps that long.
    return process.waitForStarted(PatientWaitMs) &&
           waitFor([&] { return process.state() == QProcess::NotRunning; }, PatientWaitMs + holdMs) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Press and release are separate runs of xdotool, because the button stays down on the X server
// after the first one ends. In between, waitFor runs events, so the widget can act on the hold.
bool holdUntil(const QWidget& widget, const std::function<bool()>& until) {
    const QWidget& window = *widget.window();
    if (!waitFor([&] { return window.isVisible() && placedAsShown(window); }))
        return false;
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    const bool pressed = xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                  QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
    const bool came = pressed && waitFor(until);
    // Released also when the condition never came, so that no button stays down for what follows.
    const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    return came && released;
}

// Returns at once and reports nothing, so the click can arrive while the caller is in an event
// loop of its own, such as a modal window's. The place must be known beforehand.
void clickLater(QPoint screenPoint) {
    // The pointer rests on the place before the press, so that the window under it has seen it
    // come in, as under a hand.
    QProcess::startDetached(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(screenPoint.x()),
                             QString::number(screenPoint.y()), QStringLiteral("sleep"), QStringLiteral("0.3"),
                             QStringLiteral("click"), QStringLiteral("1")});
}

// There is no pause before the first key: it goes to whichever window has the focus by then.
void keysLater(const QStringList& names, int delayMs) {
    QProcess::startDetached(QStringLiteral("xdotool"), keyArguments(names, delayMs));
}

}  // namespace xinput

}  // namespace testsupport

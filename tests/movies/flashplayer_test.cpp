// The Flash viewer playing the project's test films in the Flash player (Ruffle) beside the
// build's program, in the browser engine on the offscreen platform.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <memory>

#include "flashfilm/testfilm.h"
#include "movies/viewers/formflashplayer.h"
#include "platform/flash/flashfilmsite.h"
#include "support/logcapture.h"
#include "support/loopbacklistener.h"
#include "support/networkprobe.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace {

using movies::FormFlashPlayer;

// An address of a listener's TCP port.
QString addressAt(testsupport::LoopbackListener& listener, const char* path) {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(listener.tcpPort()).arg(QLatin1String(path));
}

class FlashPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(platform::flashPlayerFolder().isEmpty())
            << "The Flash player (Ruffle) is not in the build's program folder: run scripts/setup";
    }

    // A film of the workspace's course folder, written with the program's separators.
    QString film(const char* name, const QByteArray& bytes) {
        QString path = ws.writeFile(QStringLiteral("course/D0/") + QLatin1String(name), bytes);
        return path.replace(u'/', u'\\');
    }

    // Shows the viewer till it closes; the commands its film sent meanwhile.
    static QStringList commandsTillClosed(FormFlashPlayer& window) {
        QStringList commands;
        const QMetaObject::Connection heard = QObject::connect(
            &window, &FormFlashPlayer::filmCommand, [&](const QString& command) { commands << command; });
        window.show();
        EXPECT_TRUE(testsupport::waitFor([&] { return !window.isVisible(); }, 60000));
        QObject::disconnect(heard);
        return commands;
    }

    testsupport::TempWorkspace ws;
};

// The film's area as drawn.
QImage shown(FormFlashPlayer& window) {
    return window.shockwaveFlash1().grab().toImage();
}

bool near(QRgb pixel, QColor colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 8 && std::abs(qGreen(pixel) - colour.green()) <= 8 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 8;
}

// The film's frame fills the area as the Flash control showed a film: the whole stage, as
// large as the area allows with its proportions kept, centred, the rest of the area in the
// stage's colour; on it the rectangle in the film's colour.
bool frameDrawn(const QImage& image, QSize area) {
    if (image.size() != area)
        return false;
    const double scale = std::min(double(area.width()) / flashfilm::StageWidth,
                                  double(area.height()) / flashfilm::StageHeight);
    const QPointF origin((area.width() - scale * flashfilm::StageWidth) / 2,
                         (area.height() - scale * flashfilm::StageHeight) / 2);
    // A point of the stage, in stage pixels, as drawn in the area.
    const auto at = [&](double x, double y) {
        return image.pixel(static_cast<int>(origin.x() + scale * x), static_cast<int>(origin.y() + scale * y));
    };
    const QRect shape = flashfilm::ShapeRect;
    const int inset = 10;
    const QRect inside = shape.adjusted(inset, inset, -inset, -inset);
    const QRect around(shape.left() - inset, shape.top() - inset, shape.width() + 2 * inset,
                       shape.height() + 2 * inset);
    bool drawn = near(image.pixel(0, 0), flashfilm::StageColour) &&
                 near(image.pixel(area.width() - 1, area.height() - 1), flashfilm::StageColour);
    for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
        drawn = drawn && near(at(corner.x(), corner.y()), flashfilm::ShapeColour);
    for (const QPoint corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()})
        drawn = drawn && near(at(corner.x(), corner.y()), flashfilm::StageColour);
    return drawn;
}

TEST_F(FlashPlayerTest, TheFilmsQuitClosesTheViewer) {
    FormFlashPlayer window(film("quit.swf", flashfilm::testFilm(QStringLiteral("quit"))));
    ASSERT_EQ(window.lack(), movies::FlashLack::None);
    EXPECT_EQ(commandsTillClosed(window), QStringList{QStringLiteral("quit")});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// "Quit" is not "quit": the window stays, shows the film filling it at any size, and Esc
// closes it.
TEST_F(FlashPlayerTest, AnyOtherCommandLeavesTheFilmPlayingTillEsc) {
    FormFlashPlayer window(film("Quit.swf", flashfilm::testFilm(QStringLiteral("Quit"))));
    ASSERT_EQ(window.lack(), movies::FlashLack::None);
    int quits = 0;
    QObject::connect(&window, &FormFlashPlayer::filmCommand,
                     [&](const QString& command) { quits += command == QStringLiteral("Quit") ? 1 : 0; });
    window.show();
    EXPECT_EQ(window.shockwaveFlash1().geometry(), window.rect());
    ASSERT_TRUE(testsupport::waitFor([&] { return frameDrawn(shown(window), window.size()); }, 60000));
    ASSERT_TRUE(testsupport::waitFor([&] { return quits >= 1; }, 60000));
    EXPECT_TRUE(window.isVisible());

    // Wider than the film, and then taller.
    for (const QSize size : {QSize(800, 300), QSize(400, 600)}) {
        window.setFixedSize(size);
        EXPECT_EQ(window.shockwaveFlash1().geometry(), window.rect());
        EXPECT_TRUE(testsupport::waitFor([&] { return frameDrawn(shown(window), size); }, 60000)) << size.width();
    }

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// The film takes its clicks: its button hears them and the viewer stays, also for a click
// on the film beside the button; Esc closes it.
TEST_F(FlashPlayerTest, TheFilmsButtonTakesAClickAndEscCloses) {
    FormFlashPlayer window(film("button.swf", flashfilm::buttonFilm(QStringLiteral("pressed"))));
    int presses = 0;
    QObject::connect(&window, &FormFlashPlayer::filmCommand, [&](const QString& command) {
        presses += command == QStringLiteral("pressed") ? 1 : 0;
    });
    window.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return frameDrawn(shown(window), window.size()); }, 60000));
    const QPoint onButton = window.rect().center();
    const QPoint besideButton(5, 5);
    QWidget* film = window.childAt(onButton);
    ASSERT_NE(film, nullptr);
    const auto click = [&](QPoint at) {
        QTest::mouseMove(film, film->mapFrom(&window, at));
        QTest::mouseClick(film, Qt::LeftButton, {}, film->mapFrom(&window, at));
    };
    click(onButton);
    ASSERT_TRUE(testsupport::waitFor([&] { return presses == 1; }));
    EXPECT_TRUE(window.isVisible());
    // Beside the button, then on it again: the second press shows the click beside it was
    // taken in by then.
    click(besideButton);
    click(onButton);
    ASSERT_TRUE(testsupport::waitFor([&] { return presses == 2; }));
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// What the film asks to open goes nowhere: a page in a new window or in the player's own,
// a film to load into a level. The film's "quit" after these shows that it asked for them.
TEST_F(FlashPlayerTest, TheFilmReachesNoAddressOutsideItsPage) {
    testsupport::LoopbackListener port;
    testsupport::LogCapture log;
    FormFlashPlayer window(film("links.swf", flashfilm::testFilm({
                                                 {addressAt(port, "film.swf"), QStringLiteral("_level1")},
                                                 {addressAt(port, "blank"), QStringLiteral("_blank")},
                                                 {addressAt(port, "self"), QStringLiteral("_self")},
                                                 {addressAt(port, "page"), QString()},
                                                 {QStringLiteral("FSCommand:quit"), QString()},
                                             })));
    window.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isVisible(); }, 60000));
    // The film loaded into a level is asked for before the command; its request is refused.
    EXPECT_TRUE(
        testsupport::waitFor([&] { return log.lines().join(u'\n').contains(addressAt(port, "film.swf")); }));
    EXPECT_EQ(port.arrivals().join(u'\n').toStdString(), "");
}

// A film that tries every way out it has, each aimed at a listener of its own on 127.0.0.1
// (so that whatever arrives names its way), reaches none of them, and still plays on to its
// command "quit", which still closes the viewer. Two of the ways run a script in the page that
// tries every way a page has (testsupport::networkProbeScript), WebRTC among them.
TEST_F(FlashPlayerTest, TheFilmReachesNoHostByAnyWay) {
    const QStringList ways = {QStringLiteral("getURL"),        QStringLiteral("getURL POST"),
                              QStringLiteral("loadVariables"), QStringLiteral("loadMovie"),
                              QStringLiteral("XMLSocket"),     QStringLiteral("ExternalInterface"),
                              QStringLiteral("javascript:")};
    std::map<QString, std::unique_ptr<testsupport::LoopbackListener>> listeners;
    for (const QString& way : ways) {
        listeners[way] = std::make_unique<testsupport::LoopbackListener>();
        ASSERT_TRUE(listeners[way]->listening());
    }
    const auto listenerOf = [&](const char* way) -> testsupport::LoopbackListener& {
        return *listeners[QLatin1String(way)];
    };
    const auto at = [&](const char* way, const char* path) { return addressAt(listenerOf(way), path); };
    // The ports of a way's listener, as the page script's arguments.
    const auto portsOf = [&](const char* way) {
        return QStringList{QString::number(listenerOf(way).tcpPort()),
                           QString::number(listenerOf(way).udpPort())};
    };
    const QString probe = testsupport::networkProbeScript();
    const QList<flashfilm::Action> tries = {
        flashfilm::GetUrl{at("getURL", "blank"), QStringLiteral("_blank")},
        flashfilm::GetUrl{at("getURL", "self"), QStringLiteral("_self")},
        flashfilm::GetUrl{at("getURL", "page"), QString()},
        flashfilm::GetUrl{at("getURL", "film.swf"), QStringLiteral("_level1")},
        flashfilm::SendForm{at("getURL POST", "form"), QStringLiteral("_blank")},
        flashfilm::LoadVariables{at("loadVariables", "variables")},
        flashfilm::LoadMovie{at("loadMovie", "film.swf"), QStringLiteral("_level2")},
        flashfilm::ConnectXmlSocket{QStringLiteral("127.0.0.1"), listenerOf("XMLSocket").tcpPort()},
        flashfilm::CallExternal{probe, portsOf("ExternalInterface")},
        flashfilm::GetUrl{QStringLiteral("javascript:(%1)(%2)").arg(probe, portsOf("javascript:").join(u',')),
                          QString()},
    };
    testsupport::LogCapture log;
    FormFlashPlayer window(film(
        "ways.swf", flashfilm::scriptedFilm({
                        {12, tries},
                        {flashfilm::CommandFrame, {flashfilm::GetUrl{QStringLiteral("FSCommand:quit"), {}}}},
                    })));
    EXPECT_EQ(commandsTillClosed(window), QStringList{QStringLiteral("quit")});
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The film did ask: the player's requests for it were refused.
    const QString logged = log.lines().join(u'\n');
    EXPECT_TRUE(logged.contains(at("loadVariables", "variables"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(at("loadMovie", "film.swf")));

    // What is on its way arrives within this time; later arrivals would only be missed.
    testsupport::runEventsFor(2000);
    for (const QString& way : ways) {
        SCOPED_TRACE(way.toStdString());
        EXPECT_EQ(listeners[way]->arrivals().join(u'\n').toStdString(), "");
    }
}

TEST_F(FlashPlayerTest, AMissingFilmIsSaid) {
    FormFlashPlayer window(ws.filePath(QStringLiteral("course/D0/none.swf")));
    EXPECT_EQ(window.lack(), movies::FlashLack::Film);
}

}  // namespace

// The Flash viewer playing the project's test films in the Flash player (Ruffle) beside the
// build's program, in the browser engine on the offscreen platform.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "flashfilm/testfilm.h"
#include "movies/viewers/formflashplayer.h"
#include "platform/flash/flashfilmsite.h"
#include "support/logcapture.h"
#include "support/tempworkspace.h"
#include "support/waiting.h"

namespace {

using movies::FormFlashPlayer;

// Counts the connections made to it on 127.0.0.1, answering none.
class ListeningPort {
public:
    ListeningPort() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections_;
                socket->deleteLater();
            }
        });
    }
    QString address(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    int connections() const { return connections_; }

private:
    QTcpServer server_;
    int connections_ = 0;
};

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
    QStringList commands;
    QObject::connect(&window, &FormFlashPlayer::filmCommand,
                     [&](const QString& command, const QString&) { commands << command; });
    window.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isVisible(); }, 60000));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(commands, QStringList{QStringLiteral("quit")});
}

// "Quit" is not "quit": the window stays, shows the film filling it at any size, and Esc
// closes it.
TEST_F(FlashPlayerTest, AnyOtherCommandLeavesTheFilmPlayingTillEsc) {
    FormFlashPlayer window(film("Quit.swf", flashfilm::testFilm(QStringLiteral("Quit"))));
    ASSERT_EQ(window.lack(), movies::FlashLack::None);
    int quits = 0;
    QObject::connect(&window, &FormFlashPlayer::filmCommand, [&](const QString& command, const QString&) {
        quits += command == QStringLiteral("Quit") ? 1 : 0;
    });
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

TEST_F(FlashPlayerTest, AClickOnTheFilmClosesTheViewer) {
    FormFlashPlayer window(film("Quit.swf", flashfilm::testFilm(QStringLiteral("Quit"))));
    window.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return frameDrawn(shown(window), window.size()); }, 60000));
    const QPoint middle = window.rect().center();
    QWidget* film = window.childAt(middle);
    ASSERT_NE(film, nullptr);
    QTest::mouseClick(film, Qt::LeftButton, {}, film->mapFrom(&window, middle));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// What the film asks to open goes nowhere: a page in a new window or in the player's own,
// a film to load into a level. The film's "quit" after these shows that it asked for them.
TEST_F(FlashPlayerTest, TheFilmReachesNoAddressOutsideItsPage) {
    ListeningPort port;
    testsupport::LogCapture log;
    FormFlashPlayer window(film("links.swf", flashfilm::testFilm({
                                                 {port.address("film.swf"), QStringLiteral("_level1")},
                                                 {port.address("blank"), QStringLiteral("_blank")},
                                                 {port.address("self"), QStringLiteral("_self")},
                                                 {port.address("page"), QString()},
                                                 {QStringLiteral("FSCommand:quit"), QString()},
                                             })));
    window.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return !window.isVisible(); }, 60000));
    // The film loaded into a level is asked for before the command; its request is refused.
    EXPECT_TRUE(testsupport::waitFor([&] { return log.lines().join(u'\n').contains(port.address("film.swf")); }));
    EXPECT_EQ(port.connections(), 0);
}

TEST_F(FlashPlayerTest, AMissingFilmIsSaid) {
    FormFlashPlayer window(ws.filePath(QStringLiteral("course/D0/none.swf")));
    EXPECT_EQ(window.lack(), movies::FlashLack::Film);
}

}  // namespace

// The baseline of the program's start and of a book's first page: a bare Qt Widgets window,
// started as the benchmark starts the program (offscreen, in a process of its own).
//   bench_bare_window window <width> <height>
//     shows a window of that size, reports once it is on the screen, and quits;
//   bench_bare_window page <width> <height> <picture>
//     then opens a second window of that size showing the picture, decoded when it is opened,
//     and reports the time from the opening until that window is on the screen;
//   bench_bare_window second <width> <height>
//     then opens a plain second window of that size, its first, and reports the time from the
//     opening until it is on the screen.
#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "demo/childprocess.h"
#include "demo/paintwatch.h"

namespace {

class PictureWindow : public QWidget {
public:
    explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {
        // Without a picture it is a plain window, its background filled as any window's is.
        setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    const bool page = arguments.at(1) == u"page";
    const bool second = arguments.at(1) == u"second";
    const QSize size(arguments.at(2).toInt(), arguments.at(3).toInt());

    QWidget window;
    window.setObjectName(QStringLiteral("BareWindow"));
    window.resize(size);
    benchdemo::PaintWatch windowPaints(benchdemo::PaintWatch::windowNamed(window.objectName()));
    std::unique_ptr<PictureWindow> pageWindow;
    benchdemo::PaintWatch pagePaints(benchdemo::PaintWatch::windowNamed(QStringLiteral("BarePage")));
    benchdemo::Clock::time_point opened;
    bool shown = false;
    windowPaints.onPainted = [&] {
        if (shown)
            return;
        shown = true;
        if (!page && !second) {
            benchdemo::reportToParent();
            QApplication::quit();
            return;
        }
        // The press: the second window is made (the page's picture decoded), and shown.
        opened = benchdemo::Clock::now();
        QImage picture;
        if (page)
            picture = QImageReader(arguments.value(4)).read();
        pageWindow = std::make_unique<PictureWindow>(std::move(picture));
        pageWindow->setObjectName(QStringLiteral("BarePage"));
        pageWindow->resize(size);
        pageWindow->show();
    };
    pagePaints.onPainted = [&] {
        benchdemo::reportToParent(std::chrono::duration<double>(benchdemo::Clock::now() - opened).count());
        QApplication::quit();
    };
    window.show();
    return application.exec();
}

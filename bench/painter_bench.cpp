// Painting a page's objects: every page turn (and every drag step in the page editor)
// repaints the whole back buffer from the page picture with all its objects, and the
// pictures come out of the edition resource library each time. The page picture itself is a
// JPEG decoded once per page turn; painting must cost well under that decode (at most half),
// so the page turn stays bound by the decode.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "core/editions/editionbehaviour.h"
#include "platform/winlib/peresourcewriter.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/painter/pageobjectpainter.h"
#include "skins/pictures/resourcepicture.h"

namespace {

using coursedata::PageObject;
using coursedata::PageObjectType;

// Times painting a page's objects against decoding the page's JPEG. One shared fixture holds the
// page image, its JPEG bytes, a small resource library written to a temporary folder and the list
// of objects. It is built on first use, before a timed loop starts, so set-up cost stays out of
// the figures. The decode row gives the yardstick, and the two paint rows run the same repaint
// with design mode off and on. The application object must exist before the fixture, because
// building the page draws text.
constexpr int PageWidth = 1024;
constexpr int PageHeight = 768;
constexpr int ObjectCount = 50;
constexpr quint16 BitmapResource = 2;

// A page picture with the detail of a scanned book page: gradients, text-like strokes, noise.
QImage scannedPage() {
    QImage page(PageWidth, PageHeight, QImage::Format_RGB32);
    // The fixed seed gives the same noise on every run, so the picture does not vary between
    // measurements.
    QRandomGenerator random(7);
    for (int y = 0; y < PageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < PageWidth; ++x) {
            const int noise = int(random.bounded(24));
            // The sums stay within a byte: noise is at most 23, so red peaks at 200 + 23 + 31 =
            // 254 and green at 190 + 23 + 39 = 252. Larger bases would wrap round in qRgb.
            line[x] = qRgb(200 + noise + x % 32, 190 + noise + y % 40, 170 + noise);
        }
    }
    QPainter painter(&page);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    // Baselines run from 40 to 40 + 29 * 24 = 736, so all thirty rows fit in the 768-pixel height.
    for (int row = 0; row < 30; ++row)
        painter.drawText(
            40, 40 + row * 24,
            QStringLiteral("Lesson line %1: the quick brown fox jumps over the lazy dog").arg(row));
    painter.setBrush(QColor(90, 140, 200));
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint(80 * i + 40, 700), 30, 30);
    return page;
}

QByteArray jpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// A bitmap resource: the ".bmp" file without its 14-byte file header.
QByteArray dibOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    // What remains starts at the bitmap's info header. If the save failed, the array is empty and
    // so is the result.
    return bytes.mid(14);
}

QImage icon(int size, QRgb back, QRgb front) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    // Without an outline the disc keeps a margin of 2 pixels: at size 32 it is 28 wide. A picture
    // and a mask made with the same size therefore line up exactly.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(front));
    painter.drawEllipse(2, 2, size - 4, size - 4);
    return image;
}

// Fills in the values the kinds of object share, so that each case in busyPage sets only what
// differs. Clearing the strings means an object names no picture or mask unless its case gives
// one.
PageObject makeObject(PageObjectType type, int left, int top, int right, int bottom) {
    PageObject o;
    o.type = static_cast<quint8>(type);
    o.fileType = 1;
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    o.text.clear();
    o.picID.clear();
    o.picmask.clear();
    o.font.fontName = QStringLiteral("Arial");
    o.font.fontSize = 12;
    o.color = 0xFF;
    o.backColor = 0xFFFFFF;
    return o;
}

// Fifty objects of a busy exercise page: icons with masks, pictures, texts, marks, frames of
// script lines, shapes, lines, answer boxes and check boxes.
std::vector<PageObject> busyPage() {
    std::vector<PageObject> objects;
    for (int i = 0; i < ObjectCount; ++i) {
        // Column i % 10 also picks the kind, and i / 10 is the row, so each kind appears five
        // times. For example, i = 37 is a text box at left 20 + 7 * 98 = 706, top 20 + 3 * 145 =
        // 455. The last column and row reach at most 992 by 700, inside the page.
        const int left = 20 + (i % 10) * 98;
        const int top = 20 + (i / 10) * 145;
        PageObject o;
        switch (i % 10) {
            case 0:
                o = makeObject(PageObjectType::Sound, left, top, left, top);
                // Picture and mask names must match those PainterWorld writes into the library.
                o.picID = QStringLiteral("Sound");
                o.picmask = QStringLiteral("SoundMask");
                break;
            case 1:
                o = makeObject(PageObjectType::Picture, left, top, left, top);
                o.picID = QStringLiteral("Photo");
                break;
            case 2:
                o = makeObject(PageObjectType::Text, left, top, left, top);
                o.text = QStringLiteral("Listen and repeat");
                break;
            case 3:
                o = makeObject(PageObjectType::CheckMark, left, top, left, top);
                o.font.fontName = QStringLiteral("WingDings");
                o.font.fontSize = 24;
                o.text = QString(QChar(0xFC));
                o.backColor = -1;
                break;
            case 4:
                o = makeObject(PageObjectType::SoundHL, left, top, left + 90, top + 24);
                o.associate = 14;
                o.text = QStringLiteral("meaning//Where is the station?");
                break;
            case 5:
                o = makeObject(PageObjectType::Shape, left, top, left + 90, top + 40);
                o.backColor = 0xFFFF;
                break;
            case 6:
                o = makeObject(PageObjectType::Line, left, top, left + 90, top + 60);
                o.font.fontSize = 16;
                break;
            case 7:
                o = makeObject(PageObjectType::TextBox, left, top, left + 90, top + 26);
                o.fileType = 4;
                o.text = QStringLiteral("answer");
                o.personajID = 2;
                break;
            case 8:
                o = makeObject(PageObjectType::CheckBox, left, top, left + 18, top + 18);
                // Solid for i = 8, 28 and 48, not for 18 and 38, so both states are painted.
                o.solid = i % 20 == 8 ? 1 : 0;
                break;
            default:
                o = makeObject(PageObjectType::Box, left, top, left + 90, top + 100);
                o.font.fontSize = 29;
                break;
        }
        objects.push_back(o);
    }
    return objects;
}

// Members are initialised in the order declared, so page must stay above jpeg, which is encoded
// from it. With dir first, the folder is removed last, after this struct has let go of the
// library.
struct PainterWorld {
    QTemporaryDir dir;
    QImage page = scannedPage();
    QByteArray jpeg = jpegOf(page);
    std::shared_ptr<platform::ResourceLibrary> library;
    std::vector<PageObject> objects = busyPage();

    PainterWorld() {
        platform::PeResourceWriter writer;
        // The icon is black outside its disc and the mask is white there, with black inside: the
        // usual pairing for and-then-or drawing, where the page shows through around the disc.
        writer.add(BitmapResource, QStringLiteral("Sound"),
                   dibOf(icon(32, qRgb(0, 0, 0), qRgb(220, 40, 40))));
        writer.add(BitmapResource, QStringLiteral("SoundMask"),
                   dibOf(icon(32, qRgb(255, 255, 255), qRgb(0, 0, 0))));
        writer.add(BitmapResource, QStringLiteral("Photo"),
                   dibOf(icon(80, qRgb(250, 250, 250), qRgb(30, 120, 60))));
        const QString path = dir.filePath(QStringLiteral("skin.dll"));
        // A failed write leaves library null; paintPage checks for that, while the decode row does
        // not need the library.
        if (writer.writeFile(path))
            library = platform::ResourceLibrary::open(path);
    }

    player::PageObjectPainter painter(bool design) const {
        player::PaintContext context;
        context.designMode = design;
        context.checkInfo = design;
        core::EditionSetup edition;
        edition.editionId = 6;  // frames shown to the learner too
        context.edition = core::editionBehaviour(edition);
        const platform::ResourceLibrary* lib = library.get();
        // The lambda holds a raw pointer, so a painter made here must not outlive this world. The
        // static in world() lives until the program ends.
        context.loadPicture = [lib](const QString& name) { return skins::loadResourcePicture(lib, name); };
        return player::PageObjectPainter(context);
    }
};

PainterWorld& world() {
    // Built on the first call rather than before main, when no application object would exist for
    // the text drawing.
    static PainterWorld w;
    return w;
}

void BM_DecodePageJpeg(benchmark::State& state) {
    const QByteArray& jpeg = world().jpeg;
    for (auto _ : state) {
        // A new buffer each pass starts reading at position 0; setData shares the bytes rather
        // than copying them.
        QBuffer buffer;
        buffer.setData(jpeg);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "JPG");
        const QImage decoded = reader.read();
        // A failed read returns a null image of size 0 by 0, so this catches both failure and a
        // wrong size.
        if (decoded.size() != QSize(PageWidth, PageHeight)) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(decoded.constBits());
    }
    state.counters["jpeg_kb"] = world().jpeg.size() / 1024.0;
}
BENCHMARK(BM_DecodePageJpeg)->Unit(benchmark::kMillisecond);

// The repaint: the back buffer cleared to the page picture, then every object drawn.
void paintPage(benchmark::State& state, bool design) {
    PainterWorld& w = world();
    if (!w.library) {
        state.SkipWithError("no resource library");
        return;
    }
    const player::PageObjectPainter painter = w.painter(design);
    QImage backBuffer(PageWidth, PageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        {
            // The inner block ends this painter before drawPageObjects works on the same image,
            // since an image can have only one active painter at a time.
            QPainter clear(&backBuffer);
            // Source mode copies pixels without blending. The page covers the whole buffer, so
            // nothing from the previous pass remains.
            clear.setCompositionMode(QPainter::CompositionMode_Source);
            clear.drawImage(0, 0, w.page);
        }
        painter.drawPageObjects(w.objects, backBuffer);
        benchmark::DoNotOptimize(backBuffer.constBits());
    }
    state.counters["objects"] = double(w.objects.size());
}

void BM_PaintPage50Objects(benchmark::State& state) {
    paintPage(state, false);
}
BENCHMARK(BM_PaintPage50Objects)->Unit(benchmark::kMillisecond);

void BM_PaintPage50ObjectsDesignMode(benchmark::State& state) {
    paintPage(state, true);
}
BENCHMARK(BM_PaintPage50ObjectsDesignMode)->Unit(benchmark::kMillisecond);

}  // namespace

// Fonts need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    // Must come before the application is constructed, which is when the platform is chosen. A
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

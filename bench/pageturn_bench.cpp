// Turning a page: from a page-number press to the page's back buffer being complete (the
// picture taken out of the archive, decoded, 50 objects drawn over it), beside decoding the
// same JPEG alone, on a 1024 x 768 page with detail everywhere and on a large 2400 x 1800 one.
// The page turn should stay within 1.3 times the decode.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/archives/packers.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "platform/registry/registry.h"
#include "player/actions/pageobjectactions.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/formmain.h"
#include "player/navigation/booknavigator.h"
#include "player/skins/pagewindowskin.h"
#include "player/quietparts.h"
#include "support/fakeneighbours.h"
#include "common/ratiotable.h"
#include "support/silentwaveaudio.h"

namespace {

// The constructor of PageWorld also checks this number against the objects that the opened page
// really has.
constexpr int ObjectCount = 50;
// The book's two pages: their sizes, in page-button order.
constexpr QSize PageSizes[] = {{1024, 768}, {2400, 1800}};

// Answers every box with 1 at once, so a message can't halt the run waiting for a click.
struct SilentBoxes : core::MessageBoxes {
    int msgBox(const QString&, int, const QString&) override { return 1; }
    int showMessageForm(const core::MessageFormRequest&) override { return 1; }
};

// A page picture with detail everywhere, so the decoder has real work.
QByteArray pagePicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    // A fixed seed, so the picture is the same on each run and times can be compared.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // At x = 100, y = 10 the red is 310 & 0xFF = 54, the blue 100 ^ 10 = 110, and the green 50
        // plus a random 0 to 31. The noise keeps neighbouring pixels from being smooth, which
        // would compress too well.
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb((x * 3 + y) & 0xFF, (y * 5 + int(random.bounded(32))) & 0xFF, (x ^ y) & 0xFF);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory at quality 85. If encoding yields nothing the array stays empty, and the
    // caller's check on the written length stops the program.
    picture.save(&buffer, "JPG", 85);
    return bytes;
}

// Fifty objects of the kinds a page has most: shapes, boxes, lines and texts.
coursedata::PageObjectList pageObjects() {
    coursedata::PageObjectList objects;
    for (int i = 0; i < ObjectCount; ++i) {
        coursedata::PageObject object;
        object.fileType = 1;
        // Ten columns and five rows: object 37 stands at left 20 + 7 * 95 = 685 and top 20 + 3 *
        // 140 = 440. The last column ends at 955 and the last row at 640, so all fifty lie within
        // the smaller page of 1024 x 768.
        const int left = 20 + (i % 10) * 95;
        const int top = 20 + (i / 10) * 140;
        object.left = left;
        object.top = top;
        object.right = left + 80;
        object.bottom = top + 60;
        object.font.fontSize = 8;
        // The kinds take turns, which gives 13 shapes, 13 boxes, 12 lines and 12 texts.
        switch (i % 4) {
            case 0:
                object.type = static_cast<quint8>(coursedata::PageObjectType::Shape);
                object.solid = -1;
                object.backColor = 0x00C0FFC0;
                break;
            case 1: object.type = static_cast<quint8>(coursedata::PageObjectType::Box); break;
            case 2: object.type = static_cast<quint8>(coursedata::PageObjectType::Line); break;
            default:
                object.type = static_cast<quint8>(coursedata::PageObjectType::Text);
                object.text = QStringLiteral("Text %1").arg(i);
                object.font.fontName = QStringLiteral("Arial");
                object.font.fontSize = 12;
                object.backColor = 0x00FFFFFF;
                break;
        }
        objects.push_back(object);
    }
    return objects;
}

// A book of one unit with two pages, packed as the workbench packs it, open in the page window.
struct PageWorld {
    // The folder is declared first and the form last, so on destruction the form goes before the
    // services it was built with, and the folder is removed after everything that was opened from
    // it. The pointers are filled in the constructor's body, once the files and the program's
    // state are ready.
    QTemporaryDir dir;
    QStringList jpegPaths;
    std::unique_ptr<platform::Registry> registry;
    std::unique_ptr<core::RegistryAccess> access;
    std::unique_ptr<core::SettingsStores> settings;
    std::unique_ptr<core::PathManager> paths;
    SilentBoxes boxes;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    std::unique_ptr<player::FormMain> form;

    PageWorld() {
        const QString base = dir.path() + u'/';
        // A reference to the process-wide state, not a copy: what is set here is what the player's
        // parts see when the form is made.
        core::AppState& s = core::appState();
        s.edition.editionId = 1;
        s.edition.bookCode = QStringLiteral("D0");
        s.currentUser = QStringLiteral("default");
        s.paths.dataRoot = base + QStringLiteral("disc/");
        s.paths.programFolder = base + QStringLiteral("program/");
        s.paths.tempFolder = base + QStringLiteral("temp/");
        s.paths.archiveIndexName = QStringLiteral("Index.idx");
        s.paths.archiveDataName = QStringLiteral("joined.dlx");
        s.book = core::BookLayout();
        // These lengths cut up page names such as D0U01L02: two characters of book code, one of
        // unit prefix, two unit digits, one lesson letter and two page digits. They must agree
        // with the names made in the loop below.
        s.book.bookCodeLength = 2;
        s.book.unitPrefixLength = 1;
        s.book.unitDigits = 2;
        s.book.lessonLetterLength = 1;
        s.book.pageDigits = 2;
        s.book.unitCount = 1;
        s.book.firstUnit = QStringLiteral("01");
        s.book.startUnitCode = QStringLiteral("UAA");
        s.book.unitCode = QStringLiteral("U01");
        s.book.currentLessonPart = 1;
        s.book.currentPage = 1;
        core::LessonPart lesson;
        lesson.name = QStringLiteral("Lesson");
        lesson.letter = QStringLiteral("L");
        lesson.caption = QStringLiteral("Lesson");
        s.book.lessonParts = {lesson};
        QDir().mkpath(base + QStringLiteral("temp"));
        // mkpath makes the missing parents too, so this also creates the source folder that the
        // pictures go into.
        QDir().mkpath(base + QStringLiteral("source/uni"));
        const QString bookFolder = base + QStringLiteral("disc/123.tzh/D0");
        const QString uni = base + QStringLiteral("program/Res/UNI");
        QDir().mkpath(bookFolder);
        QDir().mkpath(uni);

        QStringList pictures;
        QStringList objectFiles;
        for (const QSize size : PageSizes) {
            // The number comes from the pictures listed so far, before this one is added: D0U01L01
            // first, then D0U01L02. The picture and its object file share the name and differ only
            // in the ending.
            const QString page = QStringLiteral("D0U01L%1").arg(pictures.size() + 1, 2, 10, QChar(u'0'));
            pictures << page + QStringLiteral(".jpg");
            objectFiles << page + QStringLiteral(".Con");
            jpegPaths << base + QStringLiteral("source/") + pictures.last();
            // The file is closed at the end of each pass, which puts its last buffered bytes on
            // disk before cmdJoin reads it.
            QFile jpeg(jpegPaths.last());
            if (!jpeg.open(QIODevice::WriteOnly) || jpeg.write(pagePicture(size)) <= 0 ||
                !coursedata::writePageObjectFile(base + QStringLiteral("source/uni/") + objectFiles.last(),
                                                 pageObjects(), 1))
                std::abort();
        }
        // The pictures are packed below the data root and the object files below the program
        // folder, both set in the state above. The loose JPEG files stay where they are for
        // BM_DecodePageJpeg.
        if (!coursedata::cmdJoin(base + QStringLiteral("source"), pictures, bookFolder).ok ||
            !coursedata::cmdJoin2(base + QStringLiteral("source/uni"), objectFiles, uni).ok)
            std::abort();

        registry = std::make_unique<platform::Registry>(base + QStringLiteral("user.reg"),
                                                        base + QStringLiteral("machine.reg"));
        access = std::make_unique<core::RegistryAccess>(*registry);
        settings = std::make_unique<core::SettingsStores>(*access);
        paths = std::make_unique<core::PathManager>(*settings);
        settings->setProgramFlag(QStringLiteral("Transition"), true);
        settings->setProgramFlag(QStringLiteral("OptionBlackBack"), true);
        // Only the page turn is measured: no skin, sound or object actions.
        player::FormMainServices services(*paths, *settings, boxes, *clips);
        // The replacements have to be in place before the form is constructed, since it is handed
        // the services there.
        services.makeSkin = [](player::FormMain&) { return std::make_unique<player::PageWindowSkin>(); };
        quietparts::audio(services);
        services.makeObjectActions = [](player::FormMain&) {
            return std::make_unique<player::PageObjectActions>();
        };
        form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
        form->showForCurrentBook();
        // Fifty objects on the opened page show that the packed object file was found and read.
        // Otherwise the program stops, as a turn without objects would look too fast.
        if (form->context().document.objects().size() != ObjectCount)
            std::abort();
    }
};

// The first call builds a window, so it must come after main has made the QApplication. The
// benchmarks call it before their timed loops.
PageWorld& world() {
    static PageWorld instance;
    return instance;
}

void BM_DecodePageJpeg(benchmark::State& state) {
    // The argument counts from 0, in the order of PageSizes, so 0 is the file of page D0U01L01.
    const QString path = world().jpegPaths.at(state.range(0));
    for (auto _ : state) {
        // A new reader for each pass, since one that has read its picture stands at the end of the
        // file. Opening and reading the file are therefore part of the yardstick.
        QImageReader reader(path);
        QImage picture = reader.read();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_DecodePageJpeg)->ArgName("page")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A press of the page button: the page is taken out of the archive, decoded, its 50 objects
// read and drawn, and the visible part copied to the page surface.
void BM_PageButtonToBackBuffer(benchmark::State& state) {
    player::FormMain& form = *world().form;
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The button index counts from 0 as well, so the same argument picks the same picture in
        // both benchmarks.
        form.navigator().cmdPageNumberClick(page);
        benchmark::DoNotOptimize(form.display().canvas().pictureTemp().constBits());
    }
    // The canvas takes the size of the page shown, and the two sizes differ, so this tells whether
    // the right page was timed. It stands after the loop to stay out of the measurement.
    if (form.display().canvas().size() != PageSizes[page])
        state.SkipWithError("the page button showed another page");
}
BENCHMARK(BM_PageButtonToBackBuffer)->ArgName("page")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

const bool rows = [] {
    for (const int page : {0, 1}) {
        // ArgName puts "page:" into the benchmark names, so the rows must ask for "/page:0" and
        // "/page:1" to find their times.
        const std::string args = "/page:" + std::to_string(page);
        const QSize size = PageSizes[page];
        benchsupport::addRatio(
            {"Page turn, " + std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                 " noise picture: vs its decode",
             {"BM_PageButtonToBackBuffer" + args},
             {"BM_DecodePageJpeg" + args}});
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already chosen in the environment is kept; otherwise no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int result = benchsupport::runBenchmarks(argc, argv);
    // The world is a static and outlives main, while the QApplication ends with it. Widgets must
    // not outlast the application, so the form is destroyed here by hand. If no benchmark has used
    // the world, this call builds it first.
    world().form.reset();
    return result;
}

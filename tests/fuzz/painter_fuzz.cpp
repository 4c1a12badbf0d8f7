// The page object painter over records from outside: the records of a page object file are
// decoded and drawn onto a small page, as the page window draws a page's objects.
//
// Input: two option bytes (design mode, content filter, the Info labels, Check Answers down,
// whether the picture library has every picture or none; the edition), then 1244-byte records.
#include <QImage>

#include "core/editions/editionbehaviour.h"
#include "core/editions/editionstart.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "fuzz/support/fuzzinput.h"
#include "player/painter/pageobjectpainter.h"

namespace {

// Records drawn per input: more would only repeat the same drawing code.
constexpr int MaxObjects = 8;

player::PaintContext contextOf(quint8 switches, quint8 edition) {
    player::PaintContext context;
    context.designMode = switches & 1;
    context.filterContent = switches & 2;
    context.checkInfo = switches & 4;
    context.checkAnswersDown = switches & 8;
    if (switches & 16) {
        context.loadPicture = [](const QString& name) {
            QImage picture(12 + name.size() % 5, 9, QImage::Format_RGB32);
            picture.fill(name.isEmpty() ? Qt::white : Qt::darkBlue);
            return picture;
        };
    }
    context.hasWordPronunciation = [](const QString& word) { return word.size() % 2 == 0; };
    core::EditionSetup setup;
    setup.editionId = 1 + edition % 30;
    if (qint16* pack = core::packCodeField(setup, core::PackCode::PackNumber))
        *pack = static_cast<qint16>(edition / 30);
    context.edition = core::editionBehaviour(setup);
    return context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication(true);
    fuzzing::InputParts parts(data, size);
    const quint8 switches = parts.byte();
    const quint8 edition = parts.byte();
    std::vector<coursedata::PageObject> objects = coursedata::decodePageObjects(parts.rest());
    if (objects.size() > MaxObjects)
        objects.resize(MaxObjects);

    QImage page(64, 48, QImage::Format_RGB32);
    page.fill(Qt::lightGray);
    const player::PageObjectPainter painter(contextOf(switches, edition));
    painter.drawPageObjects(objects, page);
    FUZZ_CHECK(page.size() == QSize(64, 48) && page.format() == QImage::Format_RGB32);
    return 0;
}

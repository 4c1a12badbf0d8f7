/*
 * Prints one tall page image over as many sheets as it needs. The printable area gives the slice
 * height, the slice height gives the count, and a loop then copies each band of rows and paints it
 * at full page width. Failures come back as text for the user, and an empty string means the job
 * ended well.
 */
#include "player/toolbar/pageprinter.h"

#include <QPainter>
#include <cmath>

#include "desktop/printing/printing.h"
#include "player/logging.h"

namespace player {

int printSliceHeight(int bufferWidth, QSize printablePage) {
    if (bufferWidth <= 0 || printablePage.width() <= 0 || printablePage.height() <= 0)
        return 0;
    // A buffer 800 wide on a 2000 by 3000 page gives slices of 1200 rows.
    return static_cast<int>(
        std::lround(double(bufferWidth) * printablePage.height() / printablePage.width()));
}

int printSliceCount(int bufferHeight, int sliceHeight) {
    if (sliceHeight <= 0 || bufferHeight <= 0)
        return 0;
    // Rounds up: 3000 rows in slices of 1200 make (3000 + 1199) / 1200 = 3 slices.
    return (bufferHeight + sliceHeight - 1) / sliceHeight;
}

QString printPageInSlices(const QImage& buffer, QPrinter& printer) {
    QString error;
    desktop::Printing* printing = desktop::programPrinting(&error);
    if (printing == nullptr)
        return QString::fromLatin1(desktop::PrintingUnavailable) + u' ' + error;
    const QSize page = printing->printablePage(printer);
    const int sliceHeight = printSliceHeight(buffer.width(), page);
    const int slices = printSliceCount(buffer.height(), sliceHeight);
    // Checked before the painter begins, so no print job is started for an empty page.
    if (slices == 0) {
        qCWarning(lcPlayer) << "nothing to print: page" << buffer.size() << "printable" << page;
        return QStringLiteral(
            "The page was not printed: there is no page, or the printer's page has no room.");
    }
    QPainter painter;
    if (!painter.begin(&printing->paintDevice(printer))) {
        qCWarning(lcPlayer) << "the printer did not start";
        return QStringLiteral("The page was not printed: the printer did not start.");
    }
    for (int i = 0; i < slices; ++i) {
        // A new page comes before each slice but the first, so no blank sheet follows the last
        // one.
        if (i > 0)
            printing->newPage(printer);
        const int top = i * sliceHeight;
        const int rows = std::min(sliceHeight, buffer.height() - top);
        // `PictureTempSmall`: the slice's rows of the buffer.
        const QImage slice = buffer.copy(0, top, buffer.width(), rows);
        // A full slice takes the exact page height, free of rounding. A last slice of 600 rows
        // from the 800 wide buffer is drawn 600 x 2000 / 800 = 1500 high.
        const int height = rows == sliceHeight
                               ? page.height()
                               : static_cast<int>(std::lround(double(rows) * page.width() / buffer.width()));
        painter.drawImage(QRect(0, 0, page.width(), height), slice);
        painter.drawText(QRect(QPoint(0, 0), page), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("dorvan") + QString::number(i));
    }
    if (!painter.end())
        return QStringLiteral("The page was not printed: the printer did not finish.");
    return {};
}

}  // namespace player

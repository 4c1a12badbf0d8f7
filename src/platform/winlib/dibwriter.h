#pragma once
#include <QByteArray>
#include <QImage>

namespace platform {

// How a picture is stored as a device-independent bitmap.
struct DibOptions {
    int bits = 24;            // 1, 4, 8 (colour table of the picture's colours), 16, 24 or 32
    bool coreHeader = false;  // the 12-byte BITMAPCOREHEADER (1, 4, 8 and 24 bits only)
    bool topDown = false;     // rows from the top (negative height)
    bool bitfields = false;   // BI_BITFIELDS: 16 bits as 5-6-5, 32 bits as 8-8-8
};

// The picture as a bitmap resource holds it (no 14-byte file header), in any layout
// dibToImage reads uncompressed: the writer of resource libraries made here (the demo
// course's skin, test fixtures). Empty when the options do not fit (too many colours for
// the colour table, a format the header cannot name) or the picture is null.
QByteArray imageToDib(const QImage& image, const DibOptions& options = {});

}  // namespace platform

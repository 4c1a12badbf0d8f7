/*
 * Builds the element tables that dressed start pages are compared with, and the resource library
 * that supplies their bitmaps. Both sides rest on the same two functions: colourOf and sizeOfStem
 * derive a bitmap's look from its name alone, so a test can work out the expected picture without
 * reading the library. startPageLibrary walks through the tables and hands each row to addStem,
 * which draws one solid picture per state. A new table therefore has to be added to
 * startPageLibrary too, or its bitmaps will be absent.
 */
#include "startpagetables.h"

#include <QPainter>

#include "loopstyletables.h"
#include "newerstyletables.h"
#include "partnertables.h"
#include "platform/winlib/resourcelibrary.h"
#include "singleeditiontables.h"

namespace launchertest {
namespace {

// FNV-1a over the upper-cased name: the library ignores case, so do the colours.
quint32 nameHash(const QString& name) {
    quint32 h = 2166136261u;
    for (const char c : name.toUpper().toLatin1()) {
        // The cast keeps a Latin-1 letter above 127 from being sign-extended where char is signed,
        // which would flip the upper bits of the hash.
        h ^= static_cast<quint8>(c);
        h *= 16777619u;
    }
    return h;
}

// The list ends at the tool tip, so a row starts visible and enabled, with no moveName.
ElementRow book(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", nullptr, at, tip};
}
ElementRow command(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_Move", "_Down", nullptr, at, tip};
}

// Elements 8 to 10, which editions 1 and 10 place alike; both tables append them after their own
// elements 0 to 7.
ElementTable namedHeader() {
    return {
        {8, "FirstPage_min_button", "_Up", nullptr, "_Down", nullptr, {750, 0}, "Min"},
        {9, "FirstPage_Exit_button", "_Up", nullptr, "_Down", nullptr, {770, 0}, "Exit"},
        command(10, "FirstPage_selectuser", {77, 0}, "Select User"),
    };
}

// Searches by the row's index field, not its place in the table. The pointer is good only until
// the table grows, so corvelle3Table appends the header rows before it calls this.
ElementRow* find(ElementTable& table, int index) {
    for (ElementRow& row : table) {
        if (row.index == index)
            return &row;
    }
    return nullptr;
}

}  // namespace

// An empty stem or a null suffix adds nothing. moveName is not read here, so a hover picture with
// a whole name of its own has to be added separately.
void addStem(testsupport::FixtureLibrary& library, const ElementRow& row) {
    const QString stem = QString::fromLatin1(row.stem);
    for (const char* suffix : {row.up, row.move, row.down, row.disable}) {
        if (suffix == nullptr || stem.isEmpty())
            continue;
        const QString name = stem + QString::fromLatin1(suffix);
        const QSize size = sizeOfStem(stem);
        library.addPicture(name, testsupport::solidImage(size.width(), size.height(), colourOf(name)));
    }
}

QRgb colourOf(const QString& bitmapName) {
    // Takes the low 24 bits of the hash and makes them opaque: a hash of 0x12345678 gives
    // 0xFF345678.
    return 0xFF000000u | (nameHash(bitmapName) & 0x00FFFFFFu);
}

QSize sizeOfStem(const QString& stem) {
    // Edition 2's unit columns step by this element's height.
    if (stem == QLatin1String("00_button"))
        return {64, 40};
    // Width runs from 30 to 79 and height from 12 to 41. A hash of 1234 gives 30 + 34 = 64 wide
    // and 12 + 24 = 36 high.
    const quint32 h = nameHash(stem);
    return {30 + static_cast<int>(h % 50), 12 + static_cast<int>((h / 50) % 30)};
}

// Each picture is one pixel larger both ways than the one before: number 1 is 21 by 31, number 3
// is 23 by 33.
QImage workbookPicture(int n) {
    return testsupport::solidImage(20 + n, 30 + n, colourOf(QStringLiteral("FirstPage_Workbook0%1").arg(n)));
}

ElementTable corvelleTable() {
    ElementTable t = {
        book(0, "FirstPage_Intro", {229, 66}, "Intro"),    book(1, "FirstPage_Book1", {229, 174}, "Book1"),
        book(2, "FirstPage_Book2", {229, 285}, "Book2"),   book(3, "FirstPage_Book3", {229, 398}, "Book3"),
        command(4, "FirstPage_About", {472, 66}, "About"), command(5, "FirstPage_Help", {472, 174}, "Help"),
        command(6, "FirstPage_WWW", {472, 285}, "WWW"),    command(7, "FirstPage_EXIT", {472, 398}, "Exit"),
    };
    for (const ElementRow& row : namedHeader())
        t.push_back(row);
    return t;
}

ElementTable corvelle3Table(int pack) {
    ElementTable t = {
        book(0, "FirstPage_Intro", {37, 346}, "Intro"),     book(1, "FirstPage_Book1", {37, 403}, "Book1"),
        book(2, "FirstPage_Book2", {37, 461}, "Book2"),     book(3, "FirstPage_Book3", {37, 518}, "Book3"),
        command(4, "FirstPage_About", {503, 346}, "About"), command(5, "FirstPage_Help", {503, 403}, "Help"),
        command(6, "FirstPage_WWW", {503, 461}, "WWW"),     command(7, "FirstPage_EXIT", {503, 518}, "Exit"),
    };
    for (const ElementRow& row : namedHeader())
        t.push_back(row);
    // Pack 1 leaves books 2 and 3 in sight but disabled, while pack 2 hides elements 0 and 1. A
    // pack other than 1 to 3 gets the table unchanged.
    if (pack == 1) {
        find(t, 2)->enabled = false;
        find(t, 3)->enabled = false;
    } else if (pack == 2) {
        find(t, 0)->visible = false;
        find(t, 1)->visible = false;
    } else if (pack == 3) {
        // Only book 1 stays, moved up to 289, and the four commands take over the left column from
        // 346 down. The hidden rows keep their positions, so element 4 now stands where hidden
        // element 0 does.
        for (int i : {0, 2, 3})
            find(t, i)->visible = false;
        find(t, 1)->position = {37, 289};
        find(t, 4)->position = {37, 346};
        find(t, 5)->position = {37, 403};
        find(t, 6)->position = {37, 461};
        find(t, 7)->position = {37, 518};
    }
    return t;
}

ElementTable corvelle3RelvanoTable() {
    return newerStyleCommon("Part One", "Part Two", "Part Three", "Part Four", "About Us");
}

ElementRow relvanoSettingsRow() {
    return command(-1, "FirstPage_Settings", {471, 24}, "Settings");
}

std::shared_ptr<platform::ResourceLibrary> startPageLibrary(const QString& nativePath, QSize background) {
    testsupport::FixtureLibrary library;
    library.addPicture(QStringLiteral("FirstPage_Background"),
                       testsupport::solidImage(background.width(), background.height(), 0xFF203040u));
    // Pack 0 is enough for edition 10's plain packs, because the pack rules change position,
    // visibility and enabling but no bitmap name. A stem found in several tables is added again
    // with the same colour and size.
    for (const ElementTable& table : {corvelleTable(), corvelle3Table(0), corvelle3RelvanoTable()}) {
        for (const ElementRow& row : table)
            addStem(library, row);
    }
    addStem(library, relvanoSettingsRow());
    for (const ElementTable& table : {allPacksTable(), pannixTable()}) {
        for (const ElementRow& row : table)
            addStem(library, row);
    }
    // This hover picture lacks the underscore that its element's stem has, so addStem cannot form
    // its name. The size is still taken from the stem, to match the element's other pictures.
    const QSize intermediate = sizeOfStem(QStringLiteral("Wrenfold_Intermediate"));
    library.addPicture(QStringLiteral("WrenfoldIntermediate_Move"),
                       testsupport::solidImage(intermediate.width(), intermediate.height(),
                                               colourOf(QStringLiteral("WrenfoldIntermediate_Move"))));
    for (int edition : {22, 23, 24, 25, 26, 27, 29, 30}) {
        for (const ElementRow& row : newerStyleTable(edition))
            addStem(library, row);
    }
    addStem(library, newerStyleSettingsRow(22));
    for (int edition : {4, 6, 8, 9, 16, 18}) {
        for (const ElementRow& row : loopStyleTable(edition))
            addStem(library, row);
    }
    for (const QString& name : zephiranBackgrounds().mid(1)) {
        const QSize size = backgroundSize(name);
        library.addPicture(name, testsupport::solidImage(size.width(), size.height(), colourOf(name)));
    }
    addSingleEditionBitmaps(library);
    for (int n = 1; n <= 3; ++n)
        library.addPicture(QStringLiteral("FirstPage_Workbook0%1").arg(n), workbookPicture(n));
    // Twelve frames of 71 by 72 stacked downwards, 864 pixels in all. The image starts
    // uninitialised; the loop fills every row of it.
    QImage strip(71, 72 * 12, QImage::Format_RGB32);
    for (int k = 0; k < 12; ++k) {
        QPainter painter(&strip);
        // Frames differ only in the lowest blue bits, from 0xFF0000 for the first to 0xFF000B for
        // the last, so a test has to compare colours exactly to tell them apart.
        painter.fillRect(0, 72 * k, 71, 72, QColor::fromRgb(0xFF0000u + static_cast<quint32>(k)));
    }
    library.addPicture(QStringLiteral("RelvLogo_Move_Trans"), strip);
    return library.open(nativePath);
}

}  // namespace launchertest

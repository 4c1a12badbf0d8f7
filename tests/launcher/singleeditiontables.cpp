/*
 * Gives the rows expected on the start pages of several single editions, and fills the fixture
 * library with the pictures those rows name. A table is first built with its elements at their
 * design places; where a page depends on the pack, elements are then hidden or moved unless design
 * mode is on. The picture function calls the same table functions, so stems in the tables it
 * gathers need no second list. Rows are found by element index except in dreskTable, which relies
 * on the first four positions.
 */
#include "singleeditiontables.h"

namespace launchertest {
namespace {

constexpr auto book = &bookRow;
constexpr auto command = &commandRow;
constexpr auto headerButton = &headerRow;
// For stems whose hover and pressed names are in lower case too: "FirstPage_v_2" goes with "_move"
// and "_down", not "_Move" and "_Down".
ElementRow lowerCase(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_move", "_down", nullptr, at, tip};
}

// Hidden rows stay in the table, so the number of elements doesn't change with the pack. The
// indexes are element numbers, and one that matches no row is passed over without a failure.
void hide(ElementTable& table, std::initializer_list<int> indexes) {
    for (ElementRow& row : table) {
        if (std::find(indexes.begin(), indexes.end(), row.index) != indexes.end())
            row.visible = false;
    }
}
// As with hide, an index that matches no row changes nothing and reports nothing, so a mistyped
// number shows up only as a wrong expectation.
void place(ElementTable& table, int index, QPoint at) {
    for (ElementRow& row : table) {
        if (row.index == index)
            row.position = at;
    }
}

// The position here is the element's index on the unit page, and the loop there needs all 27
// entries. The stems can't be computed from the index, because positions 8 and 9 hold "ii_button"
// and "ij_button".
const char* const kUnitStems[] = {
    "00_button", "01_button", "02_button", "03_button", "04_button", "05_button", "06_button",
    "07_button", "ii_button", "ij_button", "10_button", "11_button", "12_button", "13_button",
    "14_button", "15_button", "16_button", "17_button", "18_button", "19_button", "20_button",
    "21_button", "22_button", "23_button", "24_button", "25_button", "26_button",
};

// Three columns of nine from Top 127, each next unit 40 + 7 lower; the numbered units have
// only their at-rest picture until the page is activated.
ElementTable unitPage() {
    ElementTable t;
    const int lefts[] = {21, 300, 581};
    for (int i = 0; i <= 26; ++i) {
        const QPoint at(lefts[i / 9], 127 + (i % 9) * 47);
        // These two have their hover and pressed names from the start. The other units carry null
        // for both, so addSingleEditionBitmaps has to add those pictures separately.
        if (i == 8 || i == 9)
            t.push_back(book(i, kUnitStems[i], at, ""));
        else
            t.push_back({i, kUnitStems[i], "_Up", nullptr, nullptr, nullptr, at, ""});
    }
    for (const ElementRow& row : {
             book(27, "select", {25, 0}, "Select User"),
             book(28, "about", {515, 0}, "About"),
             book(29, "www", {615, 0}, "WWW"),
             book(30, "Help", {733, 0}, "Help"),
             book(31, "Min", {753, 0}, "Minimize"),
             book(32, "Exit", {773, 0}, "Exit"),
         })
        t.push_back(row);
    return t;
}

// Edition 2's book page and edition 7: four books, then About, Help, the web site and Exit at
// Left 484 and the header's minimise and exit.
ElementTable fourBooksAndFixedColumn(QPoint one, QPoint two, QPoint three, QPoint four) {
    // The four books must stay the first four rows, since dreskTable sets their visibility by
    // position. The case of the suffixes varies from row to row and is part of the expected names;
    // element 7 is written out in full because it mixes "_Move" with "_down".
    return {
        command(0, "FirstPage_Button_1", one, "Book1"),
        book(1, "FirstPage_Button_2", two, "Book2"),
        book(2, "FirstPage_Button_3", three, "Book3"),
        book(3, "FirstPage_Button_4", four, "Book4"),
        lowerCase(4, "FirstPage_Button_5", {484, 347}, "About"),
        book(5, "FirstPage_Button_6", {484, 403}, "Help"),
        lowerCase(6, "FirstPage_Button_7", {484, 461}, "WWW"),
        {7, "FirstPage_Button_8", "_up", "_Move", "_down", nullptr, {484, 519}, "Exit"},
        headerButton(8, "FirstPage_min_button", {750, 0}, "Min"),
        headerButton(9, "FirstPage_Exit_button", {770, 0}, "Exit"),
    };
}

// The header of editions 3 and 21.
void addHeader(ElementTable& t, int first, int learner, QPoint learnerAt) {
    // Uses the indexes first, first + 1 and learner, which must be free in the table: quillonTable
    // passes 10 and 12 and gets elements 10, 11 and 12.
    t.push_back(headerButton(first, "FirstPage_min_button", {750, 0}, "Min"));
    t.push_back(headerButton(first + 1, "FirstPage_Exit_button", {770, 0}, "Exit"));
    t.push_back(command(learner, "FirstPage_selectuser", learnerAt, "Select User"));
}

// Elements 4 to 7 of the named style at Left x and the four Tops.
void addCommands(ElementTable& t, int x, std::initializer_list<int> tops) {
    // Tops are matched to stems by order, so pass no more than four; a fifth would read past both
    // arrays. The tops needn't be evenly spaced: nimbrelTable leaves out 346 and sablewickTable
    // leaves out 403, where each puts its Products element.
    const char* stems[] = {"FirstPage_About", "FirstPage_Help", "FirstPage_WWW", "FirstPage_EXIT"};
    const char* tips[] = {"About", "Help", "WWW", "Exit"};
    int i = 0;
    for (int top : tops) {
        t.push_back(command(4 + i, stems[i], {x, top}, tips[i]));
        ++i;
    }
}

}  // namespace

// Pack 100 gives the unit page whatever the design flag says, and pack 200 the book page. With
// another pack the page is expected to hold a single element without pictures at (680, 295).
ElementTable sorbenneTable(int pack, bool design) {
    if (pack == 100)
        return unitPage();
    if (pack != 200)
        return {{0, "", nullptr, nullptr, nullptr, nullptr, {680, 295}, ""}};
    // The rows added below bring a second minimise and exit pair, elements 11 and 12, three pixels
    // to the right of elements 8 and 9. Both pairs are expected.
    ElementTable t = fourBooksAndFixedColumn({80, 461}, {37, 461}, {16, 195}, {16, 250});
    t.push_back(book(10, "select", {20, 0}, "Select User"));
    t.push_back(book(11, "Min", {753, 0}, "Minimize"));
    t.push_back(book(12, "Exit", {773, 0}, "Exit"));
    if (!design)
        hide(t, {2, 3});
    return t;
}

ElementTable quillonTable() {
    ElementTable t = {
        command(0, "FirstPage_Button_1", {16, 28}, "Starter"),
        book(1, "FirstPage_Button_2", {16, 144}, "Elementary"),
        book(2, "FirstPage_Button_3", {16, 258}, "Pre-Intermediate"),
        book(3, "FirstPage_Button_4", {16, 373}, "InterMediate"),
        book(4, "FirstPage_Button_5", {16, 487}, "Upper-Intermediate"),
        headerButton(5, "FirstPage_Button_6", {324, 28}, "Help"),
        {6, "FirstPage_Button_7", "_up", nullptr, "_down", nullptr, {324, 144}, "About"},
        {7, "FirstPage_Button_8", "_up", nullptr, "_down", nullptr, {324, 258}, "WWW"},
        {8, "FirstPage_Button_9", "_up", nullptr, "_down", nullptr, {324, 373}, "Our Products"},
        {9, "FirstPage_Button_10", "_up", nullptr, "_down", nullptr, {324, 487}, "Exit"},
    };
    addHeader(t, 10, 12, {77, 0});
    // The video books stand level with books 1 to 3, at Tops 144, 258 and 373; the first and last
    // books have none.
    t.push_back(lowerCase(13, "FirstPage_v_2", {200, 144}, "Elementary Video Book"));
    t.push_back(lowerCase(14, "FirstPage_v_3", {200, 258}, "Pre-Intermediate Video Book"));
    t.push_back(lowerCase(15, "FirstPage_v_4", {200, 373}, "Intermediate Video Book"));
    return t;
}

ElementTable dreskTable(int pack, bool design) {
    ElementTable t = fourBooksAndFixedColumn({38, 461}, {16, 144}, {16, 244}, {16, 270});
    t.push_back(command(10, "FirstPage_selectuser", {20, 0}, "Select User"));
    if (design)
        return t;
    // Pack 20 leaves only element 1 visible, as (1 + 1) * 10 is 20. A pack other than 10, 20, 30
    // or 40 hides all four. Inside this loop the name book is the counter, not the row helper.
    for (int book = 0; book < 4; ++book)
        t[static_cast<size_t>(book)].visible = pack == (book + 1) * 10;
    // Element 1 takes the place of element 0, which this pack hides. In design mode, where both
    // are visible, it stays at (16, 144).
    if (pack == 20)
        place(t, 1, {38, 461});
    return t;
}

ElementRow dreskSettingsRow() {
    // The settings button's design place and (empty) tool tip stay.
    return command(-1, "Tanzimat", {172, 0}, "");
}

ElementTable nimbrelTable(int pack, bool design) {
    ElementTable t = {
        book(0, "Button_1", {37, 232}, "Book1"),
        book(1, "Button_2", {37, 289}, "Book2"),
        book(2, "Button_3", {37, 346}, "Book3"),
        book(3, "Button_4", {37, 403}, "Book4"),
    };
    addCommands(t, 501, {289, 403, 460, 517});
    t.push_back(headerButton(8, "FirstPage_min_button", {750, 1}, "Min"));
    t.push_back(headerButton(9, "FirstPage_Exit_button", {770, 0}, "Exit"));
    t.push_back(command(10, "FirstPage_selectuser", {77, 0}, "Select User"));
    t.push_back(book(11, "Button_5", {37, 460}, "Book5"));
    t.push_back(book(12, "Button_6", {37, 517}, "Book6"));
    t.push_back(book(13, "FirstPage_Products", {501, 346}, "Products"));
    if (design)
        return t;
    // Each pack keeps one pair of books: 0 and 1, 2 and 3, or 11 and 12. With another pack, such
    // as 0, all six stay visible.
    if (pack == 1)
        hide(t, {2, 3, 11, 12});
    else if (pack == 2)
        hide(t, {0, 1, 11, 12});
    else if (pack == 3)
        hide(t, {0, 1, 2, 3});
    return t;
}

// The place createdAt belongs to element 15 and counts in design mode or with a pack that doesn't
// move it. Packs 100 and 200 overwrite it; pack 300 hides the element but leaves the place in its
// row.
ElementTable sablewickTable(int pack, bool design, QPoint createdAt) {
    ElementTable t = {
        {0, "", nullptr, nullptr, nullptr, nullptr, {229, 66}, "Intro", false},
        book(1, "Button_1", {37, 346}, "Starter"),
        book(2, "Button_2", {37, 403}, "Elementary"),
        book(3, "Button_3", {237, 337}, "Pre-Intermediate"),
    };
    addCommands(t, 503, {289, 346, 461, 518});
    addHeader(t, 8, 10, {77, 0});
    for (const ElementRow& row : {
             book(11, "Button_10", {237, 420}, "Intermediate"),
             book(12, "Button_12", {237, 500}, "Upper Intermediate"),
             book(13, "Button_13", {237, 560}, "Advanced"),
             book(14, "Button_8", {503, 403}, "Products"),
             book(15, "Button_14", createdAt, "Video Book Elementary/Pre-Intermediate"),
             book(16, "Button_15", {230, 130}, "Video Book - Intermediate/Upper-Intermediate"),
         })
        t.push_back(row);
    if (design)
        return t;
    // The pack's books are gathered in the left column at Left 37. Element 15 joins elements 1 and
    // 2, which keep their places.
    if (pack == 100) {
        place(t, 15, {37, 461});
        hide(t, {3, 11, 12, 13, 16});
    } else if (pack == 200) {
        // The four books fill Tops 289 to 461. Two of them land where elements 1 and 2 stand, so
        // those have to be hidden as well.
        place(t, 3, {37, 289});
        place(t, 11, {37, 346});
        place(t, 15, {37, 403});
        place(t, 16, {37, 461});
        hide(t, {1, 2, 12, 13});
    } else if (pack == 300) {
        // Element 16 is shown with packs 200 and 300 at the same place, as 15 is with 100 and 200
        // at different ones.
        place(t, 12, {37, 346});
        place(t, 13, {37, 403});
        place(t, 16, {37, 461});
        hide(t, {1, 2, 3, 11, 15});
    }
    return t;
}

void addSingleEditionBitmaps(testsupport::FixtureLibrary& library) {
    for (const char* background : {"first_background", "FirstPage_main"})
        library.addPicture(QString::fromLatin1(background), testsupport::solidImage(800, 600, 0xFF304050u));
    ElementTable all = quillonTable();
    // Only the picture names matter here, so the pack is 0 and the created place empty where they
    // don't affect the names. The first table needs both packs, because its two pages are built
    // from different rows.
    for (const ElementTable& table : {sorbenneTable(100, true), sorbenneTable(200, true), dreskTable(0, true),
                                      nimbrelTable(0, true), sablewickTable(0, true, {})})
        all.insert(all.end(), table.begin(), table.end());
    all.push_back(dreskSettingsRow());
    // A stem used by several tables is passed more than once; "FirstPage_Button_1" comes from
    // three of them.
    for (const ElementRow& row : all)
        addStem(library, row);
    // The hover and pressed pictures the unit page takes when it is activated.
    for (const char* stem : kUnitStems)
        addStem(library, {0, stem, nullptr, "_Move", "_Down", nullptr, {}, ""});
}

}  // namespace launchertest

/*
 * Builds the rows a test expects for one edition's loop-style start page, each row holding an
 * element's index, picture stem and suffixes, place and tool tip. Each branch starts with loop(),
 * which numbers its rows from 0, and then appends the header and the edition's remaining commands.
 * Those later indexes are written by hand, so the first one after loop() must equal the number of
 * places passed to it: edition 9 passes eight places and starts its header at 8. Adding a place
 * therefore means renumbering the rows after it.
 */
#include "loopstyletables.h"

namespace launchertest {
namespace {

// The index counts from 0 while the stems count from 1, so index 8 gives "Button_9". It must stay
// within 0 to 8, which limits loop() to nine places.
const char* loopStem(int index) {
    static const char* const stems[] = {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5",
                                        "Button_6", "Button_7", "Button_8", "Button_9"};
    return stems[index];
}

// The loop elements at their places with the suffixes given, no tool tips unless given.
ElementTable loop(const char* up, const char* move, const char* down, std::initializer_list<QPoint> places,
                  std::vector<const char*> tips = {}) {
    ElementTable rows;
    int i = 0;
    for (const QPoint& at : places) {
        // Tips pair with places by position; a list shorter than the places leaves an empty tip on
        // the rest.
        const char* tip = static_cast<size_t>(i) < tips.size() ? tips[static_cast<size_t>(i)] : "";
        rows.push_back({i, loopStem(i), up, move, down, nullptr, at, tip});
        ++i;
    }
    return rows;
}

ElementRow command(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_Move", "_Down", nullptr, at, tip};
}

void addHeader(ElementTable& t, int first, const char* minStem = "min", const char* exitStem = "Exit",
               const char* learnerStem = "selectuser", QPoint learnerAt = {77, 0}) {
    // Takes the indexes first to first + 2, so edition 4, which passes 12, goes on at 15. The
    // first two rows have no move picture; the learner row gets one from command().
    t.push_back({first, minStem, "_Up", nullptr, "_Down", nullptr, {750, 0}, "Min"});
    t.push_back({first + 1, exitStem, "_Up", nullptr, "_Down", nullptr, {770, 0}, "Exit"});
    t.push_back(command(first + 2, learnerStem, learnerAt, "Select User"));
}

int widthOf(const char* stem) {
    return sizeOfStem(QString::fromLatin1(stem)).width();
}

}  // namespace

ElementTable loopStyleTable(int edition) {
    ElementTable t;
    switch (edition) {
        case 4:
            // The sixth place is computed: a Button_1 bitmap 200 wide would put it at x 230.
            t = loop("_up", "_move", "_Down",
                     {{31, 35},
                      {24, 146},
                      {24, 257},
                      {24, 368},
                      {24, 479},
                      {widthOf("Button_1") + 30, 35},
                      {323, 258},
                      {323, 372},
                      {323, 486}});
            t.push_back(command(9, "About", {472, 66}, "About"));
            t.push_back(command(10, "Help", {472, 174}, "Help"));
            t.push_back(command(11, "EXIT", {472, 398}, "Exit"));
            addHeader(t, 12);
            t.push_back(command(15, "Button_10", {24 + widthOf("Button_2"), 146}, "Elementary Movies"));
            t.push_back(command(16, "Button_11", {24 + widthOf("Button_3"), 257}, "Pre-Intermediate Movies"));
            t.push_back(command(17, "Button_12", {323, 146}, ""));
            return t;
        case 6:
            // Suffixes are taken by position as up, move, down: here the move picture is "_Down"
            // and the down picture "_move".
            t = loop("_up", "_Down", "_move",
                     {{16, 144}, {16, 258}, {16, 373}, {16, 488}, {324, 258}, {324, 373}, {324, 488}});
            addHeader(t, 7);
            // Written out because command() would give "_Move" as the move picture.
            t.push_back({10, "Button_8", "_up", "_Down", "_Down", nullptr, {421, 373}, "Products"});
            t.push_back({11, "Button_9", "_up", "_Down", "_Down", nullptr, {561, 366}, ""});
            return t;
        case 8:
            t = loop("_up", "_Down", "_move",
                     {{7, 107},
                      {7, 185},
                      {7, 265},
                      {7, 341},
                      {7, 418},
                      {7, 502},
                      {376, 265},
                      {376, 371},
                      {376, 477}});
            addHeader(t, 9);
            return t;
        case 9:
            t = loop(
                "_up", "_move", "_down",
                {{40, 232}, {40, 322}, {40, 414}, {40, 504}, {327, 232}, {327, 322}, {327, 414}, {327, 504}});
            addHeader(t, 8);
            t.push_back(command(11, "book5", {562, 232}, "Book 5"));
            t.push_back(command(12, "book6", {561, 322}, "Book 6"));
            t.push_back(command(13, "book7", {561, 422}, "Book 7"));
            return t;
        case 16:
            t = loop("_Up", "_Move", "_Down",
                     {{37, 231}, {503, 231}, {503, 288}, {503, 346}, {503, 403}, {503, 461}},
                     {"Buch", "About", "Help", "WWW", "Products", "Exit"});
            addHeader(t, 6, "FirstPage_min_button", "FirstPage_Exit_button", "FirstPage_selectuser", {30, 0});
            t.push_back({9, "Button_7", "_Up", "_Move", "_Down", nullptr, {37, 403}, "Quick Tour"});
            return t;
        case 18:
            t = loop(
                "_up", "_move", "_down",
                {{37, 346}, {37, 403}, {37, 461}, {37, 518}, {502, 346}, {502, 403}, {502, 461}, {502, 518}});
            addHeader(t, 8);
            t.push_back(command(11, "book5", {562, 232}, "Book 5"));
            return t;
    }
    // An edition without a table fails the test but still returns, with an empty table. FAIL()
    // cannot stand here, since it only works in functions returning void.
    ADD_FAILURE() << "no loop-style page for edition " << edition;
    return t;
}

}  // namespace launchertest

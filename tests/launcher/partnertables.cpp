/*
 * Gives the rows expected on the all-packs page and on the two partner pages, and a table of
 * lesson parts. The second partner page starts as a copy of the first and adds its own elements,
 * so an edit to kelvaroTable changes both pages, while the all-packs page stands alone. The lesson
 * table is unrelated to the pages: it is cut to a wanted length and then padded to a fixed one.
 */
#include "partnertables.h"

#include "core/editions/makerwebsite.h"

namespace launchertest {
namespace {

ElementRow bookWithDisable(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", "_Disable", at, tip};
}
ElementRow book(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", nullptr, at, tip};
}
ElementRow command(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_Move", "_Down", nullptr, at, tip};
}
// Header buttons have no hover picture, hence the null in the place where the other helpers pass
// "_Move".
ElementRow header(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", nullptr, "_Down", nullptr, at, tip};
}

}  // namespace

// The books stand in two columns with the same four tops: elements 0 to 3 at Left 63 and 12 to 15
// at Left 887, so 0 and 12 share Top 176.
ElementTable allPacksTable() {
    return {
        bookWithDisable(0, "FirstPage_Intro", {63, 176}, "Corvelle 3'rd Edition Intro"),
        bookWithDisable(1, "FirstPage_Book1", {63, 271}, "Corvelle 3'rd Edition Book1"),
        bookWithDisable(2, "FirstPage_Book2", {63, 365}, "Corvelle 3'rd Edition Book2"),
        bookWithDisable(3, "FirstPage_Book3", {63, 458}, "Corvelle 3'rd Edition Book3"),
        command(4, "FirstPage_About", {430, 656}, "About Us"),
        command(5, "FirstPage_Help", {345, 656}, "Help"),
        command(6, "FirstPage_WWW", {601, 656}, "WWW"),
        command(7, "FirstPage_EXIT", {515, 656}, "Products"),
        command(8, "FormSelectBook_Header_min", {957, 0}, "Min"),
        command(9, "FormSelectBook_Header_exit", {986, 0}, "Exit"),
        command(10, "FirstPage_selectuser", {601, 24}, "Select User"),
        command(11, "FirstPage_calendar", {430, 24}, "Calendar"),
        bookWithDisable(12, "FirstPage_Gorsewyn", {887, 176}, "Gorsewyn For Listening"),
        bookWithDisable(13, "FirstPage_Alvastra", {887, 271}, "Alva Strand"),
        bookWithDisable(14, "FirstPage_Wrenfold", {887, 365}, "Wrenfold primer"),
        bookWithDisable(15, "FirstPage_Varn", {887, 458}, "Kesto Varn Training"),
    };
}

// Stands between the calendar at Left 430 and the user button at 601. The index -1 marks it as
// outside the numbered elements.
ElementRow allPacksSettingsRow() {
    return command(-1, "FirstPage_Settings", {515, 24}, "Settings");
}

// Keep the rows in index order without gaps, since pannixTable reaches element 6 by its position
// in the table. That element's tool tip is the partner's web site constant here, not a fixed word.
ElementTable kelvaroTable() {
    return {
        book(0, "FirstPage_Intro", {37, 346}, "Intro"),
        book(1, "FirstPage_Book1", {37, 403}, "Book1"),
        book(2, "FirstPage_Book2", {37, 461}, "Book2"),
        book(3, "FirstPage_Book3", {37, 518}, "Book3"),
        command(4, "FirstPage_About", {503, 346}, "About"),
        command(5, "FirstPage_Help", {503, 403}, "Help"),
        command(6, "FirstPage_WWW", {503, 461}, core::kPartnerPublisherWebSite),
        command(7, "FirstPage_EXIT", {503, 518}, "Exit"),
        header(8, "FirstPage_min_button", {750, 0}, "Min"),
        header(9, "FirstPage_Exit_button", {770, 0}, "Exit"),
        command(10, "FirstPage_selectuser", {77, 0}, "Select User"),
        command(11, "FirstPage_Gorsewyn_Book1", {251, 346}, "Basic"),
        command(12, "FirstPage_Gorsewyn_Book2", {251, 403}, "Developing"),
        command(13, "FirstPage_Gorsewyn_Book3", {251, 461}, "Expanding"),
        command(14, "FirstPage_Grammar", {251, 520}, "Grammar"),
    };
}

ElementTable pannixTable() {
    ElementTable t = kelvaroTable();
    // The only inherited row that differs on this page; the rest of the copied table stays as it
    // is.
    t[6].toolTip = "WWW";
    ElementRow intermediate = command(19, "Wrenfold_Intermediate", {600, 400}, "Intermediate");
    // The hover name can't be formed from the stem, because "Wrenfold_Intermediate" has an
    // underscore that "WrenfoldIntermediate_Move" lacks. It is therefore given in full, on a
    // separate row made before the list.
    intermediate.moveName = "WrenfoldIntermediate_Move";
    for (const ElementRow& row : {
             command(15, "Wrenfold_Elementary", {600, 200}, "Elementary"),
             command(16, "Wrenfold_PreIntermediate", {600, 250}, "Pre-Intermediate"),
             command(17, "Wrenfold_UpperIntermediate1", {600, 300}, "Upper-Intermediate"),
             command(18, "Wrenfold_Basic", {600, 350}, "Basic"),
             intermediate,
             command(20, "Wrenfold_UpperIntermediate2", {600, 450}, "UpperIntermediate"),
             command(21, "Wrenfold_Advanced", {600, 500}, "Advanced"),
         })
        t.push_back(row);
    return t;
}

// With rows = 9 the table keeps "Start" to "Vocabulary" and ends in five gaps.
PartTable tableD(size_t rows) {
    PartTable t = {
        {"Start", "q", "Start", 0},
        {"Lesson", "L", "Lesson", 0},
        {"Activities", "A", "Activities", 0},
        {"SelfStudy", "S", "Self Study", 0},
        {"Video", "F", "Video", 0},
        {"Work Book", "W", "Work Book", 0},
        {"ProgressCheck", "P", "P. Check", 0},
        {"Expressions", "E", "Expressions", 0},
        {"Vocabulary", "B", "Vocabulary", 0},
        {"Grammar", "G", "Grammar", 1},
        {"Teacher", "T", "Teacher", 0},
        {"Quiz", "Z", "Quiz", 0},
    };
    // Cut first, then pad: the second resize fills only what is beyond the kept rows. A count
    // above 12 would make this line append default rows instead of gaps, so 12 is the upper limit.
    t.resize(rows);
    t.resize(14, kGap);
    return t;
}

}  // namespace launchertest

/*
 * Gives the element rows a test expects on the newer-style start pages. One common layout is built
 * afresh by value for each call, and the chosen edition then patches only the rows that differ, so
 * a patch in one edition can't leak into another. Elements are looked up by their index, not by
 * their position in the table. Packs, pack codes and design mode play no part here; the test lays
 * those on the returned table.
 */
#include "newerstyletables.h"

#include <QStringList>

namespace launchertest {
namespace {

// The null disable name makes the page test skip its check of the disabled picture for this
// element.
ElementRow book(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", nullptr, at, tip};
}
ElementRow bookWithDisable(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_Up", "_Move", "_Down", "_Disable", at, tip};
}
// The at-rest suffix is "_up" here but "_Up" for books, so the helpers can't be merged without
// changing the expected picture names.
ElementRow command(int index, const char* stem, QPoint at, const char* tip) {
    return {index, stem, "_up", "_Move", "_Down", nullptr, at, tip};
}

// Returns a reference into the table, to be used before rows are added or removed. An unknown
// index records a failure but still returns the first row, so the caller's patch lands there; the
// table must not be empty.
ElementRow& row(ElementTable& table, int index) {
    for (ElementRow& r : table) {
        if (r.index == index)
            return r;
    }
    ADD_FAILURE() << "no element " << index;
    return table.front();
}

}  // namespace

ElementTable newerStyleCommon(const char* tip0, const char* tip1, const char* tip2, const char* tip3,
                              const char* about) {
    return {
        book(0, "FirstPage_Intro", {62, 59}, tip0),
        bookWithDisable(1, "FirstPage_Book1", {62, 194}, tip1),
        bookWithDisable(2, "FirstPage_Book2", {62, 332}, tip2),
        bookWithDisable(3, "FirstPage_Book3", {62, 473}, tip3),
        command(4, "FirstPage_About", {847, 194}, about),
        command(5, "FirstPage_Help", {847, 59}, "Help"),
        command(6, "FirstPage_WWW", {847, 473}, "WWW"),
        command(7, "FirstPage_EXIT", {847, 332}, "Products"),
        command(8, "FormSelectBook_Header_min", {957, 0}, "Min"),
        command(9, "FormSelectBook_Header_exit", {983, 0}, "Exit"),
        command(10, "FirstPage_selectuser", {555, 24}, "Select User"),
        command(11, "FirstPage_calendar", {388, 24}, "Calendar"),
    };
}

// An edition without a case, such as 28, records a test failure and gets an empty table.
ElementTable newerStyleTable(int edition) {
    switch (edition) {
        case 22: {
            ElementTable t = newerStyleCommon("Level1", "Level2", "Level3", "Level4");
            // Elements 8 and 9 are not listed and so keep their common places.
            const std::pair<int, QPoint> places[] = {
                {0, {80, 196}},  {1, {80, 287}},  {2, {80, 406}},  {3, {80, 496}},  {4, {863, 278}},
                {5, {863, 196}}, {6, {863, 406}}, {7, {863, 496}}, {10, {704, 95}}, {11, {230, 95}},
            };
            for (const auto& [index, at] : places)
                row(t, index).position = at;
            return t;
        }
        case 23: {
            ElementTable t =
                newerStyleCommon("Grammar for Wendrel", "Vocabulary for Wendrel", "Level3", "Level4");
            row(t, 0).position = {63, 194};
            row(t, 1).position = {63, 332};
            row(t, 2).position = {62, 332};
            row(t, 8).move = nullptr;
            row(t, 9).move = nullptr;
            return t;
        }
        case 24: {
            ElementTable t = newerStyleCommon("Level1", "Level2", "Level3", "Level4");
            row(t, 0).disable = "_Disable";
            return t;
        }
        case 25: {
            ElementTable t = newerStyleCommon("Level1", "Level2", "Level3", "Level4");
            // Drops the calendar, element 11, by relying on it being the last row of the common
            // layout; a row added after it there would be dropped instead.
            t.pop_back();
            row(t, 0).position = {62, 194};
            // This is also element 2's place, which the overlap test presses to see which of the
            // two lies on top.
            row(t, 1).position = {62, 332};
            return t;
        }
        case 26: {
            ElementTable t = newerStyleCommon("Starter", "Elementary", "Pre-Intermediate", "Intermediate");
            row(t, 0).disable = "_Disable";
            t.push_back(bookWithDisable(12, "FirstPage_Book4", {62, 610}, "Upper-Intermediate"));
            return t;
        }
        case 27: return newerStyleCommon("Level1", "Level2", "Level3", "Level4");
        case 29:
        case 30: return newerStyleCommon("Book One", "Book Two", "Book Three", "Book Four", "About Us");
    }
    ADD_FAILURE() << "edition " << edition << " has no newer-style page";
    return {};
}

// The index -1 keeps this button apart from the numbered elements. Editions 24, 29 and 30 use the
// default place, since they keep the calendar at (388, 24).
ElementRow newerStyleSettingsRow(int edition) {
    QPoint at(471, 24);
    if (edition == 22)
        at = {471, 95};
    else if (edition == 23 || edition == 25 || edition == 26 || edition == 27)
        at = {388, 24};  // at the calendar's place
    return command(-1, "FirstPage_Settings", at, "Settings");
}

QStringList zephiranBackgrounds() {
    return {QStringLiteral("FirstPage_Background"), QStringLiteral("FirstPage_Background_Book1"),
            QStringLiteral("FirstPage_Background_Book2"), QStringLiteral("FirstPage_Background_Book3")};
}

// The height encodes the position in the list, so a test can tell by size which background was
// loaded: "FirstPage_Background_Book2" is at 2 and gives 1024 by 702. An unlisted name has
// position -1 and gives 699.
QSize backgroundSize(const QString& name) {
    return {1024, 700 + static_cast<int>(zephiranBackgrounds().indexOf(name))};
}

}  // namespace launchertest

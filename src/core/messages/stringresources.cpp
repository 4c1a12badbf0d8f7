/*
 * Holds the built-in texts in two hash tables, each built on first use and kept until the program
 * ends. loadResString picks the table by the number alone: the English one up to 200, the French
 * course's from 201. The second table is derived from the first, so a text added or changed in the
 * English table appears in the other under its number + 100, unless it is replaced or removed
 * there.
 */
#include "core/messages/stringresources.h"

#include <QHash>

namespace core {
namespace {

// The English interface texts.
const QHash<int, QString>& englishTexts() {
    static const QHash<int, QString> texts = {
        {101, QStringLiteral("Ok")},
        {102, QStringLiteral("Cancel")},
        {103, QStringLiteral("Delete")},
        {104, QStringLiteral("Select User")},
        {105, QStringLiteral("About")},
        {106, QStringLiteral("Minimize")},
        {107, QStringLiteral("Exit")},
        {108, QStringLiteral("Help")},
        {109, QStringLiteral("Page Number")},
        {110, QStringLiteral("Next Unit")},
        {111, QStringLiteral("Previous Unit")},
        {112, QStringLiteral("Stop")},
        {113, QStringLiteral("Pause")},
        {114, QStringLiteral("Play")},
        {115, QStringLiteral("Show Answer")},
        {116, QStringLiteral("Record")},
        {117, QStringLiteral("Rewind")},
        {118, QStringLiteral("Font")},
        {119, QStringLiteral("Font Color")},
        {120, QStringLiteral("Font Back Color")},
        {121, QStringLiteral("Check Mark Color")},
        {122, QStringLiteral("Check Mark Back Color")},
        {123, QStringLiteral("Select Size")},
        {124, QStringLiteral("Border Color")},
        {125, QStringLiteral("Back Color")},
        {126, QStringLiteral("Dictionary")},
        {127, QStringLiteral("Text")},
        {128, QStringLiteral("Memo")},
        {129, QStringLiteral("Check Mark")},
        {130, QStringLiteral("Marker")},
        {131, QStringLiteral("Rectangle")},
        {132, QStringLiteral("Line")},
        {133, QStringLiteral("Record Voice")},
        {134, QStringLiteral("Default")},
        {135, QStringLiteral("Unit Page")},
        {136, QStringLiteral("First")},
        {137, QStringLiteral("Full Screen")},
        {138, QStringLiteral("Fast Forward")},
        {139, QStringLiteral("Save")},
        {140, QStringLiteral("Background Transparent")},
        {141, QStringLiteral("Select Book")},
        {142, QStringLiteral("Users")},
        {143, QStringLiteral("Message")},
        {144, QStringLiteral("This is the first unit.")},
        {145, QStringLiteral("This is the last unit.")},
        {146, QStringLiteral("Unit")},
        {147, QStringLiteral("Are you sure you want to exit?")},
        {148, QStringLiteral("You can't insert on Objects, try somewhere else!")},
        {149, QStringLiteral("Please Insert CD Labeled:")},
        {150, QStringLiteral("You can't delete default user!")},
        {151, QStringLiteral("Please select a user")},
        {152, QStringLiteral("Delete this user?")},
        {153, QStringLiteral("This user name exist!")},
        {154, QStringLiteral("Please enter a user name to add")},
    };
    return texts;
}

// The second set, for the French course: the English texts under their number + 100, with
// the French course's own words at six numbers. 247, 248 and 250 to 254 held Persian texts
// in a legacy font encoding that is not known here; they are left out.
const QHash<int, QString>& frenchCourseTexts() {
    // The lambda runs once, on the first request for a number from 201 up, and the finished table
    // is what later calls share.
    static const QHash<int, QString> texts = [] {
        QHash<int, QString> t;
        // Text 101, "Ok", is thus also found as 201, and 154 as 254 until the removal below.
        for (auto it = englishTexts().begin(); it != englishTexts().end(); ++it)
            t.insert(it.key() + 100, it.value());
        // These must follow the copy, because insert replaces what a key already holds: 210 had
        // "Next Unit" from 110 until here.
        t.insert(210, QStringLiteral("Next episode"));
        t.insert(211, QStringLiteral("Previous episode"));
        t.insert(228, QStringLiteral("Paragraph"));
        t.insert(235, QStringLiteral("le page d' \u00e9pisode"));
        t.insert(241, QStringLiteral("\u00e9pisode la'page"));
        t.insert(246, QStringLiteral("\u00e9pisode"));
        // Without the removal these numbers would answer with the copied English, 247 for instance
        // with "Are you sure you want to exit?". Number 249 is not in the list and keeps the text
        // of 149.
        for (int n : {247, 248, 250, 251, 252, 253, 254})
            t.remove(n);
        return t;
    }();
    return texts;
}

}  // namespace

// The tables end at 154 and 254, so 155 to 200 and 255 upwards have no text. QHash::value answers
// such a number with an empty string and adds no entry to the table.
QString loadResString(int number) {
    if (number >= 201)
        return frenchCourseTexts().value(number);
    return englishTexts().value(number);
}

}  // namespace core

/*
 * Builds the pieces that launch actions have in common: fixed-element rows, write orders and book
 * elements, which launchAction gathers into one action. Each call returns a fresh value, so a
 * caller can change its copy, as layoutBWithHelpPicture does with layoutB's.
 */
#include "startpages/launchaction.h"

namespace startpages {

FixedElement fixedElement(qint16 button, FixedCommand command) {
    FixedElement e;
    e.button = button;
    e.command = command;
    return e;
}

FixedElement helpPictures(qint16 button, const char* name) {
    FixedElement e = fixedElement(button, FixedCommand::HelpPicture);
    e.argument = QString::fromLatin1(name);
    return e;
}

std::vector<FixedElement> layoutA() {
    using enum FixedCommand;
    return {fixedElement(4, About),         helpPictures(5, "Documnet"), fixedElement(6, WebSite),
            fixedElement(7, Exit),          fixedElement(8, Minimize),   fixedElement(9, Exit),
            fixedElement(10, SelectLearner)};
}

std::vector<FixedElement> layoutB() {
    using enum FixedCommand;
    return {fixedElement(4, About),          fixedElement(5, HelpMovie), fixedElement(6, WebSite),
            fixedElement(7, Products),       fixedElement(8, Minimize),  fixedElement(9, Exit),
            fixedElement(10, SelectLearner), fixedElement(11, Nothing)};
}

std::vector<FixedElement> layoutBWithHelpPicture() {
    std::vector<FixedElement> layout = layoutB();
    for (FixedElement& e : layout) {
        // Matching the button number, not the position, keeps this working if layoutB's rows are
        // reordered.
        if (e.button == 5)
            e = helpPictures(5, "Documnet");
    }
    return layout;
}

StepOrder olderOrder() {
    using enum BookValue;
    return {{BookCode}, {}};
}

StepOrder newerOrder() {
    using enum BookValue;
    // Names all eight BookValue entries; one left out would be written only after the disc check
    // and the learner window.
    return {{BookCode, FirstUnit, UnitCount, UnitCode, StartUnitCode, Archives, Progress, Extras}, {}};
}

BookElement unitPageBook(qint16 button, const char* bookCode, const LessonPartTable& table, qint16 unitCount,
                         const char* firstUnit) {
    BookElement e;
    e.button = button;
    e.bookCode = QString::fromLatin1(bookCode);
    // Only the address is kept, so the table must outlive the element; a temporary would leave it
    // dangling.
    e.lessonParts = &table;
    e.firstUnit = QString::fromLatin1(firstUnit);
    e.unitCount = unitCount;
    e.unitCode = QStringLiteral("UAA");
    return e;
}

LaunchAction launchAction(const char* name, StepOrder order, std::vector<BookElement> books,
                          std::vector<FixedElement> fixed) {
    // Fields without a parameter keep their defaults, such as the course-disc check and stopping
    // the logo timer.
    LaunchAction a;
    a.name = QString::fromLatin1(name);
    a.order = std::move(order);
    a.books = std::move(books);
    a.fixed = std::move(fixed);
    return a;
}

}  // namespace startpages

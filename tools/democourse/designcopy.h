#pragma once
#include <QString>
#include <vector>

#include "democourse/coursebuilder.h"

// The course as its author has it in design mode, where the page editor reads it: the program
// folder's "123.tzh" (design mode reads the course data from the program folder). It holds
// what the hard-disk copy's "123.tzh" holds, except that each book's folder has its page
// pictures, HTML pages and sounds as loose files instead of packed in archives (its note
// pictures go to "BMP"), and "UNI" the loose page object files and subtitle files instead of
// the course text archive, and "bin" the Persian character table (persiantable.h) that design
// mode reads from the course data. The copy is made anew with the course, so what an author changed in it
// lasts until the demo's sources change.
namespace democourse {

// Empty when the copy was made; else what went wrong. Runs after the books were built (their
// loose files are still in the work folder) and before "msg.bin" is written into both copies.
QString writeDesignCopy(const CourseFolders& folders, const std::vector<Book>& books);

// The design copy's course data root: the program folder (it holds "123.tzh").
QString designCourseRoot(const CourseFolders& folders);

}  // namespace democourse

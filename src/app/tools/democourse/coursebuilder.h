#pragma once
#include <QString>
#include <vector>

#include "app/tools/democourse/coursesource.h"

// Turns the demo course's sources into the course tree of a hard-disk copy: for each book
// its sounds are spoken and its pages drawn, and the pictures and sounds are packed into the
// book's archive pair; the page object files of all books go into the course text archive;
// the numbered texts become "msg.bin".
namespace democourse {

struct CourseFolders {
    QString courseRoot;     // the hard-disk copy's folder: it holds "123.tzh"
    QString programFolder;  // the program folder: it holds "Res"
    QString workFolder;     // scratch files of the build, emptied first
    QString libraryName;    // the edition's resource library less ".dll": the text archive's folder
};

// Empty when the course was made; else what went wrong.
QString buildCourse(const CourseSettings& settings, const std::vector<Book>& books,
                    const CourseFolders& folders);

}  // namespace democourse

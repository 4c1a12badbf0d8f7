#pragma once
#include <QString>
#include <vector>

#include "democourse/coursesource.h"
#include "democourse/dictionarysource.h"

// Turns the demo course's sources into the course tree of a hard-disk copy, shaped as the
// program's tables say the course's edition and pack expect it (coursetarget.h): for each
// book its sounds are spoken, its pages drawn (or written as HTML pages in the lesson parts
// of HTML pages) and packed into the archive pairs its book buttons name, and its progress
// template is written with its question totals; the page object files of all books go into
// the course text archive; the dictionary is made; the files the windows look up by fixed
// names are written (sharedfiles.h); the design-mode copy is made (designcopy.h); the numbered
// texts become "msg.bin".
namespace democourse {

struct CourseFolders {
    QString courseRoot;     // the hard-disk copy's folder: it holds "123.tzh"
    QString programFolder;  // the program folder: it holds "Res"
    QString workFolder;     // scratch files of the build, emptied first
    QString libraryName;    // the edition's resource library less ".dll": the text archive's folder
                            // (checked against the edition's own)
};

// Where the build keeps a book's page pictures, HTML pages, sounds and note pictures before
// they are packed, and the page object and subtitle files before the text archive is packed:
// loose files in the work folder, which the design-mode copy takes (designcopy.h).
QString loosePagesFolder(const CourseFolders& folders, const QString& bookCode);
QString looseTextsFolder(const CourseFolders& folders);

// Empty when the course was made; else what went wrong. `dictionary`: the course's dictionary
// (dictionarybuilder.h), none for a course without one.
QString buildCourse(const CourseSettings& settings, const std::vector<Book>& books,
                    const CourseFolders& folders, const DictionarySource* dictionary = nullptr);

}  // namespace democourse

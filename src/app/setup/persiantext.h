#pragma once
#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianchartableloader.h"
#include "coursedata/persian/persianshaper.h"

namespace core {
class MessageBoxes;
class PathManager;
}  // namespace core

namespace app {

// The Persian character table of the course and the shaper that draws Persian text with it.
struct PersianText {
    explicit PersianText(const core::PathManager& paths);

    // `Module3.LoadPersianCharTable`, with what it reports shown in the program's message box.
    void load(core::MessageBoxes& messages);

    coursedata::PersianCharTable table;
    coursedata::PersianCharTableLoader loader;
    coursedata::PersianShaper shaper;
};

}  // namespace app

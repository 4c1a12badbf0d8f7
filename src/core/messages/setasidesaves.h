#pragma once
#include <QString>
#include <vector>

#include "platform/files/filesetsave.h"

namespace core {

// What the user is told, once, of earlier saves of pages that could not be finished and were
// set aside untouched: which page, and where its markers lay, one save after the other. A few
// saves are named, and a few folders of each; "and N more" counts the rest.
QString setAsideSavesText(const std::vector<platform::SetAsideSave>& saves);

}  // namespace core

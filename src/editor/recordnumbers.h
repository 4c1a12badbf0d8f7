#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace core {
struct BookLayout;
}

namespace editor {

// The next free recording number of a page, as text of the layout's `recordNumberDigits`
// digits, from the names of the files in the learner's
// folder. A name counts when it begins with `filenameStart` (page code + "R", letter case
// ignored) and holds a number before a four-character extension; the highest number, read as
// text, plus 1. None when that number needs more digits than the layout gives (every number of
// the page is taken: handing out the last one again would copy over the learner's recording).
std::optional<QString> getLastRecordedVoiceNumber(const QString& filenameStart, const QStringList& fileNames,
                                                  const core::BookLayout& layout);

}  // namespace editor

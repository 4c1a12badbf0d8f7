/*
 * Finds the highest recording number among a page's file names and returns the next one, padded
 * with zeros.
 */
#include "editor/recordnumbers.h"

#include "core/state/appstate.h"
#include "coursedata/progress/progressrecorder.h"

namespace editor {

std::optional<QString> getLastRecordedVoiceNumber(const QString& filenameStart, const QStringList& fileNames,
                                                  const core::BookLayout& layout) {
    const int prefix = layout.bookCodeLength + layout.unitPrefixLength + layout.unitDigits +
                       layout.lessonLetterLength + layout.pageDigits + layout.recordSeparatorLength;
    const int digits = layout.recordNumberDigits;
    QString best;
    for (const QString& name : fileNames) {
        if (prefix + 1 >= name.size() - 4)
            continue;
        if (name.left(prefix).compare(filenameStart, Qt::CaseInsensitive) != 0)
            continue;
        const QString number = name.mid(prefix, digits);
        // Text order equals number order while the numbers have equal width: "010" beats "009".
        if (number > best)
            best = number;
    }
    const qint64 next = static_cast<qint64>(coursedata::leadingNumber(best)) + 1;
    const QString text = QString::number(next).rightJustified(digits, u'0');
    // rightJustified pads without cutting, so with 3 digits 999 leads to "1000", four characters,
    // and the result is none.
    if (text.size() > digits)
        return std::nullopt;
    return text;
}

}  // namespace editor

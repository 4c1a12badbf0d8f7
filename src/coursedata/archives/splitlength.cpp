/*
 * Draws the split length for a file to be packed and keeps the result storable.
 * `chooseSplitLength` works out the rule's range, asks the given picker or the random one, then
 * corrects the draw or replaces it by 1.
 */
#include "coursedata/archives/splitlength.h"

#include <QRandomGenerator>
#include <algorithm>

#include "coursedata/archives/archiveformat.h"

namespace coursedata {

SplitPicker randomSplitPicker() {
    return [](qint32 low, qint32 high) {
        // `bounded` excludes its upper end, so the + 1 lets `high` itself be drawn; the 64-bit
        // type keeps that sum from overflowing.
        return static_cast<qint32>(QRandomGenerator::global()->bounded(qint64{low}, qint64{high} + 1));
    };
}

std::optional<qint32> chooseSplitLength(qint64 fileLength, SplitRule rule, const SplitPicker& picker) {
    if (fileLength < 2)
        return std::nullopt;
    const qint64 largestValid = std::min<qint64>(fileLength - 1, MaxSplitLength);
    const qint64 low = MinSplitLength;
    const qint64 high = rule == SplitRule::Picture
                            ? std::min<qint64>(fileLength, MaxSplitLength)
                            : std::min<qint64>(fileLength - SplitTailMargin, MaxSplitLength);
    // A range with nothing in it would make the draw repeat for ever.
    if (low > high)
        return 1;
    qint64 split = picker ? picker(static_cast<qint32>(low), static_cast<qint32>(high))
                          : randomSplitPicker()(static_cast<qint32>(low), static_cast<qint32>(high));
    if (rule == SplitRule::Picture && split == fileLength)
        split = fileLength - SplitBackOff;
    // The back-off or a picker that leaves its range can give an invalid split.
    if (split < 1 || split > largestValid)
        return 1;
    return static_cast<qint32>(split);
}

}  // namespace coursedata

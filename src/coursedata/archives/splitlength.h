#pragma once
#include <QtGlobal>
#include <functional>
#include <optional>

// The split length of each packed file: a random draw within the packer's range.
namespace coursedata {

// Picks a number in [low, high] (low <= high). The packers draw at random; tests pick ends.
using SplitPicker = std::function<qint32(qint32 low, qint32 high)>;

SplitPicker randomSplitPicker();

enum class SplitRule {
    Picture,  // MinSplitLength..L; a draw of L becomes L - SplitBackOff
    Text,     // MinSplitLength..L - SplitTailMargin
};

// A valid split length (0 < S < L, encodable) for a file of `fileLength` bytes. A file too
// short for the rule's range gets the smallest valid split, 1. Nothing for files of 0 or 1
// byte, which no split can store.
std::optional<qint32> chooseSplitLength(qint64 fileLength, SplitRule rule, const SplitPicker& picker);

}  // namespace coursedata

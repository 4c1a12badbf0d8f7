#pragma once
#include <QString>
#include <vector>

namespace coursedata {

// One subtitle line of a movie: its times in milliseconds from the film's start, its English
// text as the file holds it (with any speaker prefix) and its Persian text.
struct SubtitleLine {
    qint32 start = 0;
    qint32 end = 0;
    QString persian;
    QString english;
    QString speaker;  // the prefix before the English text's first ":", or empty

    bool operator==(const SubtitleLine&) const = default;
};

// `Subtitles`, the players' list: entry 0 is always a blank entry that is never shown or
// written, the file's lines follow from entry 1 in file order. The players number the lines
// with signed 16-bit numbers, so the list holds at most MaxIndex lines of a file; further
// lines are dropped.
class SubtitleList {
public:
    static constexpr int MaxIndex = 32767;

    SubtitleList() : lines_(1) {}

    // The number of the last entry: 0 when the file gave no line.
    int lastIndex() const { return static_cast<int>(lines_.size()) - 1; }
    bool isEmpty() const { return lastIndex() == 0; }
    bool contains(int index) const { return index >= 1 && index <= lastIndex(); }

    // Entry `index`; the blank entry 0 for a number outside the list.
    const SubtitleLine& at(int index) const {
        return index >= 0 && index <= lastIndex() ? lines_[static_cast<std::size_t>(index)] : lines_.front();
    }
    // Entry `index` to change; none for 0 or a number outside the list.
    SubtitleLine* edit(int index) {
        return contains(index) ? &lines_[static_cast<std::size_t>(index)] : nullptr;
    }
    // False when the list is full.
    bool append(SubtitleLine line) {
        if (lastIndex() >= MaxIndex)
            return false;
        lines_.push_back(std::move(line));
        return true;
    }
    void clear() { lines_.resize(1); }

    bool operator==(const SubtitleList&) const = default;

private:
    std::vector<SubtitleLine> lines_;
};

}  // namespace coursedata

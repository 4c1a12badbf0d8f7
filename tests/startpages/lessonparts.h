#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/appstate.h"

// A lesson-part table as a book leaves it on a fresh table, and its check.
namespace launchertest {

struct Part {
    const char* name;  // nullptr: the entry is not written
    const char* letter;
    const char* caption;
    quint8 html;
};

using PartTable = std::vector<Part>;

inline constexpr Part kGap{nullptr, nullptr, nullptr, 0};

// The table has the expected size; every entry holds its row, or nothing where none is written.
inline void expectParts(const std::vector<core::LessonPart>& parts, const PartTable& table) {
    ASSERT_EQ(parts.size(), table.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE("lesson part " + std::to_string(i));
        if (table[i].name == nullptr) {
            EXPECT_EQ(parts[i], core::LessonPart());
            continue;
        }
        EXPECT_EQ(parts[i].name, QString::fromUtf8(table[i].name));
        EXPECT_EQ(parts[i].letter, QString::fromUtf8(table[i].letter));
        EXPECT_EQ(parts[i].caption, QString::fromUtf8(table[i].caption));
        EXPECT_EQ(parts[i].htmlPages, table[i].html);
        EXPECT_FALSE(parts[i].locked);
    }
}

// Edition 11's lesson-part table (Gorsewyn), which the partner packs' edition 11 books write too.
inline const PartTable kGorsewyn = {
    {"Start", "q", "Start", 0},           {"Lesson", "L", "Lesson", 0},
    {"Activities", "A", "Activities", 0}, {"Review", "R", "Review", 0},
    {"Video", "F", "Video", 0},           {"TestBooklet", "W", "Test Booklet", 0},
    {"Vocabulary", "V", "Vocabulary", 0}, {"Expressions", "E", "Expressions", 0},
    {"WorkSheet", "S", "WorkSheet", 0},   {"Teacher", "K", "Teacher", 0},
};

// Edition 10's table D: the first `rows` of its twelve rows, the rest up to 14 not written.
inline PartTable tableD(size_t rows) {
    PartTable t = {
        {"Start", "q", "Start", 0},
        {"Lesson", "L", "Lesson", 0},
        {"Activities", "A", "Activities", 0},
        {"SelfStudy", "S", "Self Study", 0},
        {"Video", "F", "Video", 0},
        {"Work Book", "W", "Work Book", 0},
        {"ProgressCheck", "P", "P. Check", 0},
        {"Expressions", "E", "Expressions", 0},
        {"Vocabulary", "B", "Vocabulary", 0},
        {"Grammar", "G", "Grammar", 1},
        {"Teacher", "T", "Teacher", 0},
        {"Quiz", "Z", "Quiz", 0},
    };
    t.resize(rows);
    t.resize(14, kGap);
    return t;
}

}  // namespace launchertest

/*
 * Picks the exercise records (text boxes and check boxes) out of object lists, tests whether a
 * learner's list fits the correct answers, and derives a fresh learner list from them. Comparing
 * and creating both go through exerciseRecords, so they see the same kinds of record in file
 * order; that order is what pairs a learner record with its correct one.
 */
#include "player/answers/answerfiles.h"

#include "core/state/appstate.h"
#include "platform/files/winpath.h"
#include "player/logging.h"

namespace player {
using coursedata::PageObject;
using coursedata::PageObjectList;
using coursedata::PageObjectType;

PageObjectList readAnswerRecords(const QString& pathText) {
    const QString native = pathText.isEmpty() ? QString() : platform::resolvePath(pathText);
    if (native.isEmpty())
        return {};
    // A failed read gives an empty list, so callers cannot tell it from a file without records.
    return coursedata::readPageObjectFile(native).value_or(PageObjectList());
}

bool isExerciseRecord(const PageObject& object) {
    return object.isType(PageObjectType::TextBox) || object.isType(PageObjectType::CheckBox);
}

PageObjectList exerciseRecords(const PageObjectList& records) {
    PageObjectList exercises;
    for (const PageObject& object : records) {
        if (isExerciseRecord(object))
            exercises.push_back(object);
    }
    return exercises;
}

bool CavFileRules::compareCavAndCanFile(const PageObjectList& correct, const PageObjectList& answers) {
    const PageObjectList correctExercises = exerciseRecords(correct);
    const PageObjectList answerExercises = exerciseRecords(answers);
    if (correctExercises.size() != answerExercises.size())
        return false;
    // The sizes are equal here, so one index serves both lists. Lefts 40, 200 against 40, 210 fail
    // at the second pair.
    for (size_t i = 0; i < correctExercises.size(); ++i) {
        if (correctExercises[i].left != answerExercises[i].left)
            return false;
    }
    return true;
}

void CavFileRules::createCavFile(const PageObjectList& correct, const QString& cavPath, PageObjectList& objects) {
    PageObjectList created;
    // The loop takes a copy, so the correct records keep their text and tick.
    for (PageObject record : exerciseRecords(correct)) {
        record.fileType = static_cast<quint8>(coursedata::PageObjectFileKind::LearnerAnswers);
        if (record.isType(PageObjectType::TextBox)) {
            record.text.clear();
            record.color = core::appState().edition.answerColor;
        } else {
            record.solid = 0;
        }
        created.push_back(record);
    }
    // The page gets its records before the path is resolved: a failed write costs the file, not
    // the answers in memory.
    objects.insert(objects.end(), created.begin(), created.end());
    const QString native = platform::resolvePath(cavPath);
    if (native.isEmpty() ||
        !coursedata::writePageObjectFile(native, created,
                                         static_cast<quint8>(coursedata::PageObjectFileKind::LearnerAnswers)))
        qCWarning(lcPlayer) << "cannot write the learner's answer file" << cavPath;
}

}  // namespace player

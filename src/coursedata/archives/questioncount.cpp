/*
 * Counts a book's exercise questions from its answer files and writes the totals into the progress
 * document in memory; saving is a separate step. The walk gathers the records of neighbouring
 * files with the same unit code and letter and passes them to `writeGroup` when either changes, so
 * the grouping rests on the order of the file list. `QuestionCount` carries the document, the
 * messages, the running total and the file snapshot from the count to the save.
 */
#include "coursedata/archives/questioncount.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>

#include "coursedata/archives/archiveindex.h"
#include "coursedata/archives/filelist.h"
#include "coursedata/logging.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progresspath.h"
#include "coursedata/progress/progresswalkers.h"
#include "platform/text/texttrim.h"

namespace coursedata {
namespace {

// The trim comes first, so spaces before a NUL character do not hide it.
bool isBlankOrNul(const QString& text) {
    const QString trimmed = platform::trimSpaces(text);
    return trimmed.isEmpty() || trimmed.startsWith(QChar(0));
}

// The messages of the workbench about objects the player could not check.
void reportMalformed(const PageObject& o, const QString& path, QuestionCount& count) {
    if (o.isType(PageObjectType::TextBox) && (isBlankOrNul(o.picID) || platform::trimSpaces(o.text).isEmpty()))
        count.messages.push_back({QStringLiteral("invalid text box error: ") + u'\n' + path});
    if (o.isType(PageObjectType::CheckBox) &&
        (platform::trimSpaces(o.text).isEmpty() || platform::trimSpaces(o.picID).isEmpty() || o.text.startsWith(QChar(0))))
        count.messages.push_back({QStringLiteral("invalid Check box error: ") + u'\n' + path});
}

struct Group {
    QString unitCode;  // "U01"
    QString letter;
    std::vector<PageObject> records;
};

// Writes one group's totals below the root element; an entry the file lacks gives its message
// and question.
void writeGroup(const QString& rootTag, const Group& group, QuestionCount& count) {
    const QString prefix = rootTag + progressUnitTag(group.unitCode);
    for (const auto& [key, questions] : countGroupQuestions(group.records)) {
        QString totalKey = key;
        // The total and the score are two entries: "Exercise3" leads to "ExerciseTotal3" for the
        // total and is used unchanged for the score.
        totalKey.replace(QStringLiteral("Exercise"), QStringLiteral("ExerciseTotal"));
        QString value = QString::number(questions);
        // Setting the total also tests whether the entry exists. Only then do the questions join
        // the grand total and the score is reset: 12 questions give the total "12" and the score
        // "0,0,12".
        if (msXmlAction(count.document.childNodes(), prefix + totalKey, value, progressaction::SetText)) {
            count.grandTotal += questions;
            QString score = QStringLiteral("0,0,") + QString::number(questions);
            msXmlAction(count.document.childNodes(), prefix + key, score, progressaction::SetText);
            continue;
        }
        count.messages.push_back({QStringLiteral("Entry doesn't found in XML File!")});
        const QString details = QStringLiteral("Currentunit :") + group.unitCode + u'\n' +
                                QStringLiteral("CurrentLesson:") + group.letter + u'\n' +
                                QStringLiteral("GroupName :") + key + u'\n' +
                                QStringLiteral("Totalquestion:") + QString::number(questions);
        // The flag makes this the message that asks whether to go on; the one before it is a plain
        // notice.
        count.messages.push_back({details, true});
    }
}

}  // namespace

std::vector<std::pair<QString, int>> countGroupQuestions(const std::vector<PageObject>& records) {
    std::vector<std::pair<QString, int>> totals;
    // One set serves the whole group, so a check box text already met under one PicID adds nothing
    // under another.
    QSet<QString> checkBoxTexts;
    // A linear search in a vector keeps the exercises in order of first appearance, which a sorted
    // or hashed map would lose.
    auto countOf = [&totals](const QString& key) -> int& {
        for (auto& entry : totals) {
            if (entry.first == key)
                return entry.second;
        }
        totals.emplace_back(key, 0);
        return totals.back().second;
    };
    for (const PageObject& o : records) {
        const bool textBox = o.isType(PageObjectType::TextBox);
        const bool checkBox = o.isType(PageObjectType::CheckBox);
        if (!textBox && !checkBox)
            continue;
        // The key is entered before the check box text is tested, so an exercise whose texts were
        // all met earlier still appears, with 0 questions. The reference holds only until the next
        // `countOf` call, which may grow the vector.
        int& count = countOf(platform::trimSpaces(o.picID));
        if (textBox) {
            ++count;
        } else {
            const QString text = platform::trimSpaces(o.text);
            if (!checkBoxTexts.contains(text)) {
                checkBoxTexts.insert(text);
                ++count;
            }
        }
    }
    return totals;
}

QuestionCount countExerciseQuestions(const ProgressFile& progress, const QuestionCountBook& counted,
                                     const QString& nativeFolder) {
    QuestionCount count;
    count.fileName = counted.xmlFileName;
    const Outcome load = progress.loadXMLFile(count.document, count.fileName, &count.loaded);
    for (const QString& text : load.messages)
        count.messages.push_back({text});
    // A failed load is logged and its messages kept, but the files are still walked and counted.
    if (!load)
        qCWarning(lcCoursedata) << "question count: the progress template did not load:" << count.fileName;

    const QString& book = counted.bookCode;
    // A width of 0 or 1 leaves no room for a digit after the "U", so it falls back to 3.
    const int unitWidth = counted.unitCodeWidth > 1 ? counted.unitCodeWidth : 3;
    QStringList patterns;
    for (const char* part : {"L", "Z", "F", "S", "P", "W"})
        patterns.append(book + u'U' + QString(unitWidth - 1, u'?') + QLatin1String(part) + QStringLiteral("*.can"));
    const QStringList files = listFiles(nativeFolder, patterns.join(u';'));

    Group group;
    bool haveGroup = false;
    for (const QString& name : files) {
        const QString path = QDir(nativeFolder).filePath(name);
        QFile file(path);
        // An empty file is skipped before its name is looked at, so it neither starts nor ends a
        // group.
        if (file.size() <= 0)
            continue;
        // The unit code and letter follow the book code (for any length of book code); the
        // unit code is as wide as the book's layout says ("U01", "U123"), "U" and two digits
        // where no layout is set.
        const QString unitCode = name.mid(book.size(), unitWidth).toUpper();
        const QString letter = name.mid(book.size() + unitWidth, 1);
        // Files of one group must be adjacent in the list: a group that came back later would be
        // written again, with the totals of its later files only.
        if (haveGroup && (unitCode != group.unitCode || letter != group.letter)) {
            writeGroup(counted.xmlRootTag, group, count);
            group.records.clear();
        }
        group.unitCode = unitCode;
        group.letter = letter;
        haveGroup = true;
        // The group is already set at this point, so a file that cannot be read leaves its group
        // open for the files that follow.
        const auto records = readPageObjectFile(path);
        if (!records) {
            qCWarning(lcCoursedata) << "question count: cannot read" << path;
            continue;
        }
        for (const PageObject& o : *records) {
            // A malformed object is only reported; it still joins the group and is counted.
            reportMalformed(o, path, count);
            group.records.push_back(o);
        }
    }
    // The loop writes a group when the next one begins, so the last group is written here.
    if (haveGroup)
        writeGroup(counted.xmlRootTag, group, count);
    return count;
}

bool saveExerciseQuestionCount(const ProgressFile& progress, const QuestionCount& count, QString* notSaved) {
    const QString& fileName = count.fileName;
    // The save works on a copy, so `count.loaded` keeps describing the file as it was loaded.
    platform::FileSnapshot basis = count.loaded;
    if (progress.saveXMLFile(count.document, fileName, basis, notSaved) == ProgressFile::Save::Saved)
        return true;
    qCWarning(lcCoursedata) << "question count: the progress file was not saved:" << fileName;
    return false;
}

}  // namespace coursedata

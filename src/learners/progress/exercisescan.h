#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

// Which lesson parts of a unit hold exercises, read from the pages' correct-answer files.
namespace learners {

class ExerciseScan {
public:
    // The number of pages of a lesson part in a unit (`FormMain.GetTotalofPageNumbersByLessonLetter`,
    // letter and unit code "U01").
    using PageCount = std::function<int(const QString& letter, const QString& unitCode)>;
    // The bytes of a correct-answer file by its name ("D0U01L02.can"); none when it cannot be
    // found or taken out of the course text archive.
    using ReadFile = std::function<std::optional<QByteArray>(const QString& fileName)>;

    ExerciseScan(QString bookCode, QStringList letters, PageCount pageCount, ReadFile readFile);

    // `SetGraphParts`: the letters of the lesson parts of unit `unit` that hold exercises, in
    // table order. A part holds exercises when one of its pages' correct-answer files holds a
    // TextBox or CheckBox record; the first such page ends the search. Each unit is read once
    // and kept: later calls read no file.
    QStringList partsOfUnit(int unit);
    // `SetGraphParts4UnitsDetail`: every letter found in the units `first` to `last`, each once,
    // in the order first found.
    QStringList partsOfUnits(int first, int last);

    // How many correct-answer files were asked for so far.
    int filesRead() const { return filesRead_; }

    // "D0U01L02.can": book code, "U", the unit and the page in two digits each.
    static QString correctAnswerFileName(const QString& bookCode, int unit, const QString& letter, int page);
    // True when the records of a correct-answer file hold a TextBox or a CheckBox.
    static bool holdsExercise(const QByteArray& bytes);

private:
    QString bookCode_;
    QStringList letters_;
    PageCount pageCount_;
    ReadFile readFile_;
    std::map<int, QStringList> units_;
    int filesRead_ = 0;
};

}  // namespace learners

#pragma once
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "coursedata/outcome.h"
#include "coursedata/progress/progressfile.h"

namespace coursedata {

// Where the recorder writes, as its owner has it at each call: the current book's progress file
// (`XMLFileName`), the file's root element (`XMLRootTag`) and the current unit (`UnitCode`),
// which moves as the learner pages through the book.
struct ProgressPlace {
    QString fileName;
    QString rootTag;
    QString unitCode;
};
using ProgressPlaceSource = std::function<ProgressPlace()>;

// One exercise result handed over by the page window's answer check.
struct ExerciseScore {
    QString entryPath;  // the path below the unit element, e.g. "<L2><Exercise2>"
    qint16 correct = 0;
    qint16 wrong = 0;
    qint16 unanswered = 0;
};

// What the page window records in the current book's progress file (at the place its source
// gives): exercise counts, played sounds and listened time. Each call loads the file and saves it as soon as an entry was changed, under the file's
// folder lock; a save that finds the file changed by a writer that takes no lock loads it again
// and makes the change on what that writer saved. Each hands
// back the messages of its load (ProgressFile::loadXMLFile) and its own, for its caller to show;
// when the file or its backup copy could not be written, the outcome is not ok and its
// `failure` tells the learner that the progress was not saved, where and why.
class ProgressRecorder {
public:
    ProgressRecorder(const ProgressFile& file, ProgressPlaceSource place);

    // `ModuleXML.SaveExerciseScores`: writes "correct,wrong,unanswered" into each score's entry
    // of the current unit, saving after each. A missing entry leaves the others written (in
    // debug mode with a message per entry). Not ok when the file could not be loaded or saved.
    Outcome saveExerciseScores(const std::vector<ExerciseScore>& scores) const;

    // `ModuleXML.ResetExerciseScores`: sets each entry of the current unit to "0,0,0", saving
    // after each; a failed save ends it. Nothing happens when the learner has no progress file yet.
    Outcome resetExerciseScores(const QStringList& entryPaths) const;

    // `ModuleXML.MarkSoundPlayed` (product-line packs only): sets the played field of the
    // sound's audio entry in the current unit to "True". `number` is not read.
    Outcome markSoundPlayed(const QString& soundName, qint16 number = 0) const;

    // `ModuleXML.AddListenedTime` (product-line packs only): adds the milliseconds to the
    // listened time of the media's audio entry in the current unit. An entry that cannot be
    // read (a message in debug mode) or written (a message) is left as it is.
    Outcome addListenedTime(const QString& mediaName, qint32 milliseconds) const;

private:
    // One attempt of an operation: its document, the file it was loaded from, its outcome.
    struct Change {
        Change(const ProgressFile& progressFile, const QString& fileName)
            : file(&progressFile), fileName(fileName) {}
        // Not ok, with what was not saved, when the file could not be loaded or saved.
        bool load();
        bool save();

        const ProgressFile* file;
        QString fileName;
        QDomDocument document;
        platform::FileSnapshot loaded;
        Outcome outcome;
        bool changedOnDisk = false;  // a save found the file changed since the load
    };
    // Runs the operation under the file's folder lock, again when a save found the file changed.
    Outcome change(const QString& fileName, const std::function<void(Change&)>& operation) const;
    bool debugMessages() const;

    const ProgressFile& file_;
    ProgressPlaceSource place_;
};

// The path of the place's unit element: `XMLRootTag` + "<Unit" + unit digits + ">".
QString unitPath(const ProgressPlace& place);

// The leading number of a text as the listened-time field holds it ("1500", " 1500", "";
// empty or no number counts 0).
double leadingNumber(const QString& text);

}  // namespace coursedata

/*
 * Records scores, played sounds and listened time as short load, change and save rounds on the
 * progress file. An operation asks for the current place once, then hands `change` a function that
 * loads the document, alters entries through the XML walkers and saves. `change` holds the folder
 * lock and runs that function on a new Change, again if a save found the file altered. The
 * function must load before it saves, since the load supplies the snapshot the save compares with.
 */
#include "coursedata/progress/progressrecorder.h"

#include <QDomDocument>
#include <cmath>

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"
#include "coursedata/logging.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progresspath.h"
#include "coursedata/progress/progresswalkers.h"

namespace coursedata {

namespace {

// Whole numbers are written as plain digits, because the 'g' format with 15 digits would turn
// large ones into exponent form. Below 9.0e15 a double holds whole numbers exactly and the cast
// cannot overflow. 1500.0 gives "1500" and 1500.5 gives "1500.5".
QString numberText(double value) {
    if (std::floor(value) == value && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// What the learner is told when the progress could not be written.
QString progressNotSaved(const QString& why) {
    // An empty reason stays empty, so a success or a failure without a reason does not produce a
    // half sentence.
    return why.isEmpty() ? why : QStringLiteral("Your progress could not be saved. ") + why;
}

}  // namespace

// Root tag "<Root>" and unit code "U01" give "<Root><Unit01>".
QString unitPath(const ProgressPlace& place) {
    return place.rootTag + progressUnitTag(place.unitCode);
}

// Reads an optional sign, digits and a fraction, and ignores what follows: "12.5abc" gives 12.5,
// "1e3" gives 1, and "-" or "." gives 0.
double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    bool digits = false;
    while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) {
        ++end;
        digits = true;
    }
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128) {
            ++end;
            digits = true;
        }
    }
    return digits ? t.left(end).toDouble() : 0.0;
}

// `file` is kept as a reference and must outlive the recorder.
ProgressRecorder::ProgressRecorder(const ProgressFile& file, ProgressPlaceSource place)
    : file_(file), place_(std::move(place)) {
}

bool ProgressRecorder::debugMessages() const {
    return file_.modes().debugMode;
}

// One load, its changes and their saves. A save that finds the file changed (a writer that
// takes no folder lock got in between) makes the operation start again on the file as it is
// now, so that what that writer saved is kept.
Outcome ProgressRecorder::change(const QString& fileName, const std::function<void(Change&)>& operation) const {
    // The lock is held across all attempts, not taken anew for each.
    const platform::FolderWriteLock lock = file_.lockForChange(fileName);
    constexpr int kAttempts = 3;
    Change last(file_, fileName);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // A new Change drops the document and messages of the attempt before. The operation may
        // run up to three times, so it must work out its values from the document it has just
        // loaded: if 500 is being added to 1500 and another writer stores 2000 first, the second
        // attempt writes 2500.
        Change current(file_, fileName);
        operation(current);
        if (!current.changedOnDisk)
            return current.outcome;
        // Kept so that, if the last attempt also meets a changed file, the caller still gets that
        // attempt's failure text.
        last = std::move(current);
    }
    return last.outcome;
}

bool ProgressRecorder::Change::load() {
    // Replaces the whole outcome, so an operation must add its own messages after loading. `save`
    // sets only `ok` and `failure` and keeps the messages.
    outcome = file->loadXMLFile(document, fileName, &loaded);
    outcome.failure = progressNotSaved(outcome.failure);
    return outcome.ok;
}

bool ProgressRecorder::Change::save() {
    QString notSaved;
    const ProgressFile::Save result = file->saveXMLFile(document, fileName, loaded, &notSaved);
    // Set anew by each save, so an operation must stop after a failed one; a later save could
    // otherwise hide the change and prevent the new attempt.
    changedOnDisk = result == ProgressFile::Save::ChangedOnDisk;
    outcome.ok = result == ProgressFile::Save::Saved;
    outcome.failure = progressNotSaved(notSaved);
    return outcome.ok;
}

Outcome ProgressRecorder::saveExerciseScores(const std::vector<ExerciseScore>& scores) const {
    const ProgressPlace place = place_();
    const bool debug = debugMessages();
    return change(place.fileName, [&scores, &place, debug](Change& c) {
        if (!c.load())
            return;
        const QString unitPath = coursedata::unitPath(place);
        for (const ExerciseScore& score : scores) {
            QString value = QString::number(score.correct) + u',' + QString::number(score.wrong) + u',' +
                            QString::number(score.unanswered);
            if (msXmlAction(c.document.childNodes(), unitPath + score.entryPath.trimmed(), value,
                            progressaction::SetText)) {
                // Returning here leaves the rest of the scores unwritten. If the file had changed,
                // the next attempt goes through the whole list again, including scores already
                // saved.
                if (!c.save())
                    return;
            } else {
                // A missing entry does not clear `ok`, which still tells how the load or the
                // latest save went.
                qCWarning(lcCoursedata) << "no progress entry" << unitPath + score.entryPath.trimmed();
                if (debug)
                    c.outcome.messages.append(QStringLiteral("Error writing XML File"));
            }
        }
    });
}

Outcome ProgressRecorder::resetExerciseScores(const QStringList& entryPaths) const {
    const ProgressPlace place = place_();
    // Checked before loading, because loading a missing file would bring it back from its backup
    // copy.
    if (!file_.exists(place.fileName))
        return {};
    return change(place.fileName, [&entryPaths, &place](Change& c) {
        if (!c.load())
            return;
        const QString unitPath = coursedata::unitPath(place);
        for (const QString& entryPath : entryPaths) {
            QString value = QStringLiteral("0,0,0");
            // A save that failed stops the reset: the next one would fail alike.
            if (msXmlAction(c.document.childNodes(), unitPath + entryPath.trimmed(), value,
                            progressaction::SetText) &&
                !c.save())
                return;
        }
    });
}

Outcome ProgressRecorder::markSoundPlayed(const QString& soundName, qint16 /*number*/) const {
    // Other editions return before the place is asked for or the file is touched.
    if (!core::isRelvanoEdition())
        return {};
    const ProgressPlace place = place_();
    return change(place.fileName, [&soundName, &place](Change& c) {
        if (!c.load())
            return;
        QString value = QStringLiteral("True");
        // When the unit has no entry for the sound, nothing is saved and the outcome remains that
        // of the load.
        if (msXmlActionByName(c.document.childNodes(), unitPath(place), soundName, value,
                              progressaction::SetField2))
            c.save();
    });
}

Outcome ProgressRecorder::addListenedTime(const QString& mediaName, qint32 milliseconds) const {
    if (!core::isRelvanoEdition())
        return {};
    const ProgressPlace place = place_();
    const bool debug = debugMessages();
    return change(place.fileName, [&mediaName, milliseconds, &place, debug](Change& c) {
        if (!c.load())
            return;
        const QString unitPath = coursedata::unitPath(place);
        QString listened;
        if (!msXmlActionByName(c.document.childNodes(), unitPath, mediaName, listened, progressaction::GetField3)) {
            if (debug)
                c.outcome.messages.append(QStringLiteral("Error Reading XML File"));
            // The load left `ok` true, so it has to be cleared here for the caller to learn that
            // no time was added.
            c.outcome.ok = false;
            return;
        }
        // The sum is made in double, so a long total cannot overflow the 32-bit range of
        // `milliseconds`. "1500" plus 700 gives "2200", and an empty field counts as 0.
        QString value = numberText(leadingNumber(listened) + milliseconds);
        if (!msXmlActionByName(c.document.childNodes(), unitPath, mediaName, value, progressaction::SetField3)) {
            c.outcome.messages.append(QStringLiteral("Error writing XML File"));
            c.outcome.ok = false;
            return;
        }
        // The outcome now tells how this save went, and `change` looks at `changedOnDisk` to
        // decide on another attempt.
        c.save();
    });
}

}  // namespace coursedata

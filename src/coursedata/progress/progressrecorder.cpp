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

QString xmlFileName() {
    return core::appState().edition.xmlFileName;
}

QString numberText(double value) {
    if (std::floor(value) == value && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// What the learner is told when the progress could not be written.
QString progressNotSaved(const QString& why) {
    return why.isEmpty() ? why : QStringLiteral("Your progress could not be saved. ") + why;
}

}  // namespace

QString currentUnitPath() {
    const core::AppState& s = core::appState();
    return s.edition.xmlRootTag + progressUnitTag(s.book.unitCode);
}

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

ProgressRecorder::ProgressRecorder(const ProgressFile& file) : file_(file) {
}

Outcome ProgressRecorder::load(QDomDocument& document) const {
    Outcome outcome = file_.loadXMLFile(document, xmlFileName());
    outcome.failure = progressNotSaved(outcome.failure);
    return outcome;
}

bool ProgressRecorder::save(const QDomDocument& document, Outcome& outcome) const {
    QString notSaved;
    outcome.ok = file_.saveXMLFile(document, xmlFileName(), &notSaved);
    outcome.failure = progressNotSaved(notSaved);
    return outcome.ok;
}

Outcome ProgressRecorder::saveExerciseScores(const std::vector<ExerciseScore>& scores) const {
    QDomDocument document;
    Outcome outcome = load(document);
    if (!outcome)
        return outcome;
    const QString unitPath = currentUnitPath();
    for (const ExerciseScore& score : scores) {
        QString value = QString::number(score.correct) + u',' + QString::number(score.wrong) + u',' +
                        QString::number(score.unanswered);
        if (msXmlAction(document.childNodes(), unitPath + score.entryPath.trimmed(), value,
                        progressaction::SetText)) {
            if (!save(document, outcome))
                return outcome;
        } else {
            qCWarning(lcCoursedata) << "no progress entry" << unitPath + score.entryPath.trimmed();
            if (core::appState().modes.debugMode)
                outcome.messages.append(QStringLiteral("Error writing XML File"));
        }
    }
    return outcome;
}

Outcome ProgressRecorder::resetExerciseScores(const QStringList& entryPaths) const {
    if (!file_.exists(xmlFileName()))
        return {};
    QDomDocument document;
    Outcome outcome = load(document);
    if (!outcome)
        return outcome;
    const QString unitPath = currentUnitPath();
    for (const QString& entryPath : entryPaths) {
        QString value = QStringLiteral("0,0,0");
        // A save that failed stops the reset: the next one would fail alike.
        if (msXmlAction(document.childNodes(), unitPath + entryPath.trimmed(), value,
                        progressaction::SetText) &&
            !save(document, outcome))
            return outcome;
    }
    return outcome;
}

Outcome ProgressRecorder::markSoundPlayed(const QString& soundName, qint16 /*number*/) const {
    if (!core::isRelvanoEdition())
        return {};
    QDomDocument document;
    Outcome outcome = load(document);
    if (!outcome)
        return outcome;
    QString value = QStringLiteral("True");
    if (msXmlActionByName(document.childNodes(), currentUnitPath(), soundName, value,
                          progressaction::SetField2))
        save(document, outcome);
    return outcome;
}

Outcome ProgressRecorder::addListenedTime(const QString& mediaName, qint32 milliseconds) const {
    if (!core::isRelvanoEdition())
        return {};
    QDomDocument document;
    Outcome outcome = load(document);
    if (!outcome)
        return outcome;
    const QString unitPath = currentUnitPath();
    QString listened;
    if (!msXmlActionByName(document.childNodes(), unitPath, mediaName, listened, progressaction::GetField3)) {
        if (core::appState().modes.debugMode)
            outcome.messages.append(QStringLiteral("Error Reading XML File"));
        outcome.ok = false;
        return outcome;
    }
    QString value = numberText(leadingNumber(listened) + milliseconds);
    if (!msXmlActionByName(document.childNodes(), unitPath, mediaName, value, progressaction::SetField3)) {
        outcome.messages.append(QStringLiteral("Error writing XML File"));
        outcome.ok = false;
        return outcome;
    }
    save(document, outcome);
    return outcome;
}

}  // namespace coursedata

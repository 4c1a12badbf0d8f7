#pragma once
#include <QStringList>

#include "contracts/pageobjectdialogs.h"
#include "coursedata/pageobjects/pageobjectfields.h"

namespace testsupport {

// The neighbours' object dialogs the page editor opens (the recorder, the sound-script editor,
// the film's and the role play's), none shown: each call is noted with the record's Text
// ("formMovie film.mp4"), and the record stays as it was.
class FakeNeighbourDialogs : public contracts::SpeechDialogs, public contracts::MovieDialogs {
public:
    void formRec(coursedata::PageObject& record, const contracts::RecorderPageAudio&,
                 const contracts::DialogRunner&) override {
        add(QStringLiteral("formRec"), record);
    }
    void formSoundScript(coursedata::PageObject& record, contracts::SoundScriptWave wave,
                         const contracts::DialogRunner&) override {
        add(QStringLiteral("formSoundScript %1").arg(static_cast<int>(wave)), record);
    }
    void formMovie(coursedata::PageObject& record, const contracts::DialogRunner&) override {
        add(QStringLiteral("formMovie"), record);
    }
    void formRolePlay1(coursedata::PageObject& record, const contracts::DialogRunner&) override {
        add(QStringLiteral("formRolePlay1"), record);
    }

    QStringList calls;

private:
    void add(const QString& call, const coursedata::PageObject& record) {
        calls << call + u' ' + coursedata::trimmedFieldText(record.text);
    }
};

}  // namespace testsupport

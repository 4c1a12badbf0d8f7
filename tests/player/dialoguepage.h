#pragma once
#include <QString>

#include "coursedata/pageobjects/pageobject.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "support/testobjects.h"

// The page of the page-audio tests: a three-line dialogue "Dialog1.wav" (lines at 0-900,
// 1000-1900 and 2000-2900 ms, spoken by characters 1, 2 and 1, one under the other from the top
// of the page) and the sound object "Long.wav" beside it.
namespace dialoguepage {

inline const QString kDialog = QStringLiteral("Dialog1.wav");

inline coursedata::PageObject dialogueLine(int number, int from, int to, int speaker, int top,
                                           const char* text) {
    coursedata::PageObject line =
        testsupport::soundLine(kDialog, from, to, number, speaker, QString::fromLatin1(text));
    line.left = 20;
    line.top = top;
    line.right = 120;
    line.bottom = top + 20;
    return line;
}

inline coursedata::PageObjectList dialogueObjects() {
    coursedata::PageObject sound;
    sound.fileType = 1;
    sound.type = static_cast<quint8>(coursedata::PageObjectType::Sound);
    sound.text = QStringLiteral("Long.wav");
    sound.left = 200;
    sound.top = 20;
    sound.right = 220;
    sound.bottom = 40;
    return {dialogueLine(1, 0, 900, 1, 20, "salam//Hello."),
            dialogueLine(2, 1000, 1900, 2, 60, "chetori//How are you?"),
            dialogueLine(3, 2000, 2900, 1, 100, "khoobam//Fine, thanks."), sound};
}

}  // namespace dialoguepage

#pragma once
#include <map>

#include "coursedata/pageobjects/pageobjectfiles.h"
#include "platform/files/winpath.h"
#include "support/bookfixture.h"
#include "support/testobjects.h"

// The book "D0" of BookFixture as an author has it in design mode: loose page pictures in the
// book's folder (D0U01L01 large enough to scroll, D0U01L02 small), the authored object files
// loose in the course data's "UNI" folder, the learner "default" with a folder of their own,
// and the course data's recording template. The first page is D0U01L01.
class DesignBookFixture : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        core::AppState& s = core::appState();
        s.modes.designMode = true;
        s.book.unitCode = QStringLiteral("U01");
        s.book.lessonParts[0].letter = QStringLiteral("L");
        s.book.recordSeparatorLength = 1;
        s.book.recordNumberDigits = 3;
        learnerFolder = workspace.makeFolder(QStringLiteral("program/Res/default"));
    }

    // The loose pages, with `objectFiles` ("D0U01L01.Con" ...) written by the page object writer.
    void buildDesignBook(const std::map<QString, coursedata::PageObjectList>& objectFiles = {}) {
        workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L01.jpg"), jpeg(blockPicture(LargePicture)));
        workspace.writeFile(QStringLiteral("disc/123.tzh/D0/D0U01L02.jpg"),
                            jpeg(plainPicture(QStringLiteral("D0U01L02"))));
        workspace.writeFile(QStringLiteral("disc/123.tzh/Wav/STU0L0R000.WAV"), recordingTemplate());
        const QString folder = workspace.makeFolder(QStringLiteral("disc/123.tzh/UNI"));
        for (const auto& [name, objects] : objectFiles) {
            ASSERT_TRUE(coursedata::writePageObjectFile(folder + u'/' + name, objects,
                                                        objects.empty() ? 1 : objects.front().fileType));
        }
    }

    // The objects of a page file: an authored one in "UNI", a learner's in their folder.
    coursedata::PageObjectList objectsOnDisk(const QString& fileName) const {
        const bool learners =
            fileName.endsWith(QStringLiteral("var")) || fileName.endsWith(QStringLiteral("Cav"));
        const QString path = learners ? learnerFolder + u'/' + fileName
                                      : workspace.filePath(QStringLiteral("disc/123.tzh/UNI/") + fileName);
        return coursedata::readPageObjectFile(path).value_or(coursedata::PageObjectList{});
    }

    static QByteArray recordingTemplate() { return QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16); }

    static coursedata::PageObject pageObject(coursedata::PageObjectType type, int left, int top, int right,
                                             int bottom, quint8 fileType = 1) {
        coursedata::PageObject o = testsupport::object(type, left, top, right, bottom);
        o.fileType = fileType;
        o.text = QString();
        o.font.fontSize = 8;
        return o;
    }

    QString learnerFolder;
};

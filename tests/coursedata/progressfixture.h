#pragma once
#include <QDomDocument>

#include "core/corefixture.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressrecorder.h"
#include "coursedata/progress/progresswalkers.h"
#include "support/bookstate.h"
#include "support/fakemessageboxes.h"

// Unit01 has two L1 sections and the audio entry clip.wav; Unit02 holds myclip.wav (whose
// name contains clip.wav) before its own clip.wav entry; Unit123 is a three-digit unit.
inline QByteArray sampleBookXml() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<CorVelleBook1XmlFileVer1.0>\n"
        "  <Info><UserName>sara</UserName><Name/></Info>\n"
        "  <Unit01>\n"
        "    <L1><P>Intro</P><Exercise1>1,2,3</Exercise1><Audio1>clip.wav,False,0,9000</Audio1></L1>\n"
        "    <L1><Exercise1>9,9,9</Exercise1><Exercise5>5,5,5</Exercise5></L1>\n"
        "    <L2><Exercise2>4,4,4</Exercise2><Exercise3/><Audio1>talk.wav,True,1500,9000</Audio1></L2>\n"
        "  </Unit01>\n"
        "  <Unit02>\n"
        "    <L1><Audio1>myclip.wav,False,0,5000</Audio1><Audio2>clip.wav,False,,7000</Audio2></L1>\n"
        "  </Unit02>\n"
        "  <Unit123>\n"
        "    <L1><Exercise1>7,7,7</Exercise1></L1>\n"
        "  </Unit123>\n"
        "</CorVelleBook1XmlFileVer1.0>\n");
}

// A learner "default" of edition 1 with the book "Book1.xml" under the program folder of a temp
// workspace: the progress file is "Res/default/Book1.xml", its backup "Res/default/Book1_Back.xml".
class ProgressFixture : public CoreFixture {
protected:
    static constexpr const char* kRoot = "<CorVelleBook1XmlFileVer1.0>";
    static constexpr const char* kFile = "Res/default/Book1.xml";
    static constexpr const char* kBackup = "Res/default/Book1_Back.xml";

    void SetUp() override {
        CoreFixture::SetUp();
        auto& s = core::appState();
        s.paths.programFolder = workspace.folderText();
        s.paths.dataRoot = workspace.folderText();
        s.paths.tempFolder = tempFolder();
        testsupport::setProgressBook(QStringLiteral("Book1.xml"), QString::fromLatin1(kRoot));
        s.book.unitCode = QStringLiteral("U01");
        file = std::make_unique<coursedata::ProgressFile>(*paths, modes);
        recorder = std::make_unique<coursedata::ProgressRecorder>(*file, [this] { return place; });
    }

    void makeRelvano() { testsupport::setEdition(10, 7); }

    QString tempFolder() const { return workspace.folderText() + QStringLiteral("temp/"); }

    // The entry's text in the saved file, read afresh; "<missing>" when the path names none.
    QString savedEntry(const QString& pathBelowRoot) {
        QDomDocument document;
        document.setContent(workspace.readFile(QString::fromLatin1(kFile)));
        QString value;
        if (!coursedata::msXmlAction(document.childNodes(), QString::fromLatin1(kRoot) + pathBelowRoot, value,
                                     coursedata::progressaction::GetText))
            return QStringLiteral("<missing>");
        return value;
    }

    core::ModeSwitches modes;  // the file's and the recorder's
    // Where the recorder writes: unit U01 of the book "Book1.xml".
    coursedata::ProgressPlace place{QStringLiteral("Book1.xml"), QString::fromLatin1(kRoot), QStringLiteral("U01")};
    std::unique_ptr<coursedata::ProgressFile> file;
    std::unique_ptr<coursedata::ProgressRecorder> recorder;
};

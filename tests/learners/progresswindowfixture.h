/*
 * Sets up a small book and a learner's progress for tests, then builds the progress window from
 * them. SetUp puts the book into the application state and the progress file into the workspace;
 * openWindow repeats the same book in the report's own setup, so the two must be kept in step.
 * Tests add their imported files through writeExport.
 */
#pragma once
#include <QDomDocument>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "learners/progress/formprogresscheck.h"
#include "learnerwindowfixture.h"

// The progress window over a book of units 1 to 4 whose unit 1 has exercises in
// lesson part L, without the edition's pictures; its boxes and dialogs answered by a script.
class ProgressWindowFixture : public LearnerWindowFixture {
protected:
    // The learner's progress: one page of unit 1 with an exercise and a sound.
    static inline const QString kProgress = QStringLiteral(
        "<?xml version=\"1.0\"?><Book1><Info><UserName>sara</UserName><Name>Sara</Name></Info>"
        "<Unit01><L1><P>Page one</P><Exercise1>3,1,0</Exercise1><ExerciseTotal1>5</ExerciseTotal1>"
        "<Audio1>a.mp3,True,2500,4000</Audio1></L1></Unit01></Book1>");

    // The base fixture goes first, as the state and workspace changed below are used on top of its
    // setup.
    void SetUp() override {
        LearnerWindowFixture::SetUp();
        auto& s = core::appState();
        s.edition.bookCode = QStringLiteral("D0");
        s.paths.tempFolder = workspace.folderText() + QStringLiteral("temp/");
        s.book.firstUnit = QStringLiteral("01");
        s.book.unitCount = 4;
        s.book.unitCode = QStringLiteral("U01");
        s.book.lessonParts = {{QStringLiteral("Listening"), QStringLiteral("L"), QStringLiteral("Listen")},
                              {QStringLiteral("Sounds"), QStringLiteral("S"), QStringLiteral("Speak")}};
        workspace.writeFile("prog/Res/default/Book1.xml", kProgress.toUtf8());
    }

    // Returns the window loaded and activated but not shown modally; the caller owns it.
    std::unique_ptr<learners::FormProgressCheck> openWindow(bool productLine) {
        learners::ProgressReportSetup setup;
        setup.style.productLine = productLine;
        setup.book = {"<Book1>", 1, 4, {"L", "S"}};
        setup.firstUnitText = "01";
        setup.unitCode = "U01";
        setup.pressedLessonPart = "L";
        setup.caption = [](const QString& letter) {
            return letter == "L" ? QString("Listen") : QString("Speak");
        };
        coursedata::PageObject textBox;
        textBox.type = static_cast<quint8>(coursedata::PageObjectType::TextBox);
        const QByteArray exercise = coursedata::encodePageObject(textBox);
        // Every unit and part is said to have one page, but only D0U01L01.can yields an object, so
        // exercises are found nowhere else. The lambda holds the bytes by value because the scan
        // is moved into the report and outlives this function.
        learners::ExerciseScan scan(
            "D0", {"L", "S"}, [](const QString&, const QString&) { return 1; },
            [exercise](const QString& name) -> std::optional<QByteArray> {
                return name == "D0U01L01.can" ? std::optional<QByteArray>(exercise) : std::nullopt;
            });
        QDomDocument document;
        // EXPECT, as ASSERT needs a function returning void.
        EXPECT_TRUE(document.setContent(kProgress));
        auto window = std::make_unique<learners::FormProgressCheck>(
            *services, std::make_unique<learners::ProgressReport>(setup, document, std::move(scan)));
        window->load();
        window->activate();
        return window;
    }
    // Takes plain XML: complement is applied here, not by the test.
    QString writeExport(const QString& name, const QByteArray& xml) const {
        return workspace.writeFile("exports/" + name, complement(xml));
    }
};


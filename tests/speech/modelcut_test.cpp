/*
 * Checks the two files made from a model sound: a converted copy in the temp folder and a cut of
 * it whose name ends in _C.wav. The names are tested alone with modelCutFileNames; then
 * makeModelCut runs on a real MP3 and on models that cannot be converted, and PcmView opens what
 * it wrote. A returned value tells only that the file name was acceptable: whether the conversion
 * worked shows in the files on disk.
 */
#include "speech/audio/modelcut.h"

#include <gtest/gtest.h>

#include <QFile>

#include "speech/audio/pcmview.h"
#include "support/ffmpegsounds.h"
#include "support/tempworkspace.h"

TEST(ModelCut, FileNamesInTheTempFolder) {
    // The cut's name drops the last four characters, whatever they are, and adds _C.wav: "a.wav1"
    // loses "wav1" and gives "a._C.wav". A name therefore needs at least five characters, and one
    // with a folder separator of either kind is refused.
    const struct {
        const char* soundFile;
        const char* converted;  // nullptr: refused
        const char* cut;
    } cases[] = {
        {"Lesson01.mp3", "/tmp/run/Lesson01.mp3", "/tmp/run/Lesson01_C.wav"},
        {"temp1298.wav", "/tmp/run/temp1298.wav", "/tmp/run/temp1298_C.wav"},
        {"a.wav1", "/tmp/run/a.wav1", "/tmp/run/a._C.wav"},
        {"x.wav", "/tmp/run/x.wav", "/tmp/run/x_C.wav"},
        {".wav", nullptr, nullptr},  // four characters: no stem
        {"ab", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"..\\Res\\Users.inf", nullptr, nullptr},  // would lead out of the temp folder
        {"Wav/Lesson01.mp3", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundFile);
        const auto files =
            speech::modelCutFileNames(QStringLiteral("/tmp/run/"), QString::fromLatin1(c.soundFile));
        ASSERT_EQ(files.has_value(), c.converted != nullptr);
        if (files) {
            EXPECT_EQ(files->convertedFile, QString::fromLatin1(c.converted));
            EXPECT_EQ(files->cutFile, QString::fromLatin1(c.cut));
        }
    }
}

// An MP3 model (half a second of silence, a one-second tone, half a second of silence) is
// converted, cut to its range and trimmed of its quiet ends.
TEST(ModelCut, CutsAndTrimsAnMp3Model) {
    testsupport::TempWorkspace ws;
    const QString model = ws.filePath(QStringLiteral("Model.mp3"));
    const QString complaint =
        testsupport::encodeTone(model,
                                {QStringLiteral("-af"), QStringLiteral("adelay=500,apad=pad_dur=0.5"),
                                 QStringLiteral("-c:a"), QStringLiteral("libmp3lame")},
                                1.0);
    ASSERT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    const QString temp = ws.makeFolder(QStringLiteral("temp")) + u'/';
    // The tone lies from 500 to 1500 ms. The range 1000 to 1800 holds 500 ms of it and 300 ms of
    // silence, so 500 ms remain after trimming; the limits allow 20 ms either way. In the last
    // case, honouring AudioTo would leave only the 400 ms from 500 to 900.
    const struct {
        const char* name;
        qint32 audioFrom;
        qint32 audioTo;
        qint64 minMs;  // the length of the trimmed cut
        qint64 maxMs;
    } cases[] = {
        {"the whole sound", 0, 0, 980, 1020},
        {"the range 1000 to 1800 ms", 1000, 1800, 480, 520},
        {"AudioFrom 0 takes the whole sound whatever AudioTo", 0, 900, 980, 1020},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto files =
            speech::makeModelCut(model, c.audioFrom, c.audioTo, temp, QStringLiteral("Lesson.mp3"));
        ASSERT_TRUE(files.has_value());
        const std::optional<speech::PcmView> converted = speech::PcmView::open(files->convertedFile);
        ASSERT_TRUE(converted.has_value());
        // An MP3 frame at this rate holds 1152 samples and 88200 is no multiple of that, so the
        // exact count also needs the encoder's padding dropped.
        EXPECT_EQ(converted->frameCount(), 88200);  // 2 seconds
        const std::optional<speech::PcmView> cut = speech::PcmView::open(files->cutFile);
        ASSERT_TRUE(cut.has_value());
        EXPECT_EQ(cut->dataOffset(), 44);
        EXPECT_GE(cut->durationMs(), c.minMs);
        EXPECT_LE(cut->durationMs(), c.maxMs);
    }
}

// When the model cannot be converted there is no model cut, not even an earlier one.
TEST(ModelCut, AModelThatCannotBeConvertedLeavesNoCut) {
    testsupport::TempWorkspace ws;
    const QString temp = ws.makeFolder(QStringLiteral("temp")) + u'/';
    // Leftovers under the very names the call uses: if they survived a failed conversion, an old
    // cut would pass for the new model's.
    ws.writeFile(QStringLiteral("temp/Lesson.mp3"), QByteArray(2000, 'a'));
    ws.writeFile(QStringLiteral("temp/Lesson_C.wav"), QByteArray(2000, 'b'));
    const QString notASound = ws.writeFile(QStringLiteral("model.mp3"), "not a sound");
    for (const QString& model : {notASound, ws.filePath(QStringLiteral("missing.mp3"))}) {
        SCOPED_TRACE(model.toStdString());
        const auto files = speech::makeModelCut(model, 0, 0, temp, QStringLiteral("Lesson.mp3"));
        ASSERT_TRUE(files.has_value());
        EXPECT_FALSE(QFile::exists(files->convertedFile));
        EXPECT_FALSE(QFile::exists(files->cutFile));
    }
}

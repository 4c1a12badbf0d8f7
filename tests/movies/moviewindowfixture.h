#pragma once
#include <QTest>
#include <memory>
#include <optional>

#include "coursedata/archives/packers.h"
#include "coursedata/persian/persianchartable.h"
#include "coursedata/persian/persianshaper.h"
#include "movies/player/movieplayerwindow.h"
#include "platform/text/codepages.h"
#include "support/bookstate.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/programstatefixture.h"

// The movie player window of book "D0" in edition 10, course generation 2, with its film
// "D0U01Mv.wmv"; the media-player control is made by `makePlayer` (a fake unless a test gives
// another). The subtitle file is the author's in "Res\UNI\" or the learner's in the course text
// archive, as the test writes it.
class MovieWindowFixture : public testsupport::ProgramStateFixture {
protected:
    static inline const QString kMovie = QStringLiteral("C:\\disc\\123.tzh\\MPG\\D0\\D0U01Mv.wmv");

    void SetUp() override {
        ProgramStateFixture::SetUp();
        core::AppState& s = core::appState();
        testsupport::setBookFolders(workspace);
        testsupport::setEdition(10, 6);
        s.edition.bookCode = QStringLiteral("D0");
        s.edition.courseVersion = 2;
        s.edition.skinStyle = 1;  // the product-line pack
        s.edition.resourceDllName = QStringLiteral("Relvano1.dll");
        services.emplace(movies::MoviePlayerServices{*paths,
                                                     messages,
                                                     shaper,
                                                     neighbours,
                                                     neighbours,
                                                     [this] { return makePlayer(); },
                                                     {},
                                                     {},
                                                     {},
                                                     {}});
    }
    void TearDown() override {
        window.reset();
        services.reset();
        ProgramStateFixture::TearDown();
    }

    static QByteArray cp1256(const QString& text) {
        return platform::encodeText(text, platform::CodePage::Windows1256);
    }
    void writeAuthorFile(const QByteArray& bytes) {
        workspace.writeFile(QStringLiteral("program/Res/UNI/D0U01Mv.tit"), bytes);
    }
    QByteArray authorFile() const {
        return workspace.readFile(QStringLiteral("program/Res/UNI/D0U01Mv.tit"));
    }
    void packLearnerFile(const QByteArray& bytes, const QString& entry = QStringLiteral("D0U01Mv.tit")) {
        workspace.writeFile(QStringLiteral("source/") + entry, bytes);
        const QString out = workspace.makeFolder(QStringLiteral("program/Res/UNI"));
        ASSERT_TRUE(coursedata::cmdJoin2(workspace.filePath(QStringLiteral("source")), {entry}, out).ok);
    }

    // Loads the window of the fixture's flavour, opened from `opener` when one is given; it is
    // shown (not modally) when it loaded.
    bool open(const QString& movie = kMovie, const QString& subtitleFileName = QString(),
              QWidget* opener = nullptr) {
        window = std::make_unique<movies::MoviePlayerWindow>(
            *services, movies::MovieRequest{movie, subtitleFileName}, flavour, opener);
        const bool loaded = window->load();
        if (loaded)
            window->show();
        return loaded;
    }
    movies::MoviePlayerControls& c() { return window->controls(); }

    // A left press and release on a picture button, as the learner's click.
    static void click(QWidget* button, Qt::MouseButton mouse = Qt::LeftButton) {
        QTest::mouseClick(button, mouse, Qt::NoModifier, QPoint(2, 2));
    }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    coursedata::PersianCharTable table;
    coursedata::PersianShaper shaper{table};
    std::function<std::unique_ptr<platform::MediaPlayerControl>()> makePlayer;
    // Made in SetUp: the services hold the path manager, which the base fixture makes there.
    std::optional<movies::MoviePlayerServices> services;
    movies::MoviePlayerFlavour flavour = movies::MoviePlayerFlavour::Older;
    std::unique_ptr<movies::MoviePlayerWindow> window;
};

// What the newer movie player adds to the window the two players share: its flavour's layout
// and reader, the stop point, the "Update" and read-only switches, F8, the movie script
// dictionary and movie game buttons, and the hooks of movie role play on its loop.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "movies/player/movieauthortools.h"
#include "movies/player/videoview.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "moviewindowfixture.h"
#include "support/editionbehaviours.h"
#include "support/fakemediaplayer.h"

namespace wmp = platform::wmp;
using movies::MoviePlayerFlavour;

namespace {

class NewerMoviePlayerTest : public MovieWindowFixture {
protected:
    void SetUp() override {
        MovieWindowFixture::SetUp();
        flavour = MoviePlayerFlavour::Newer;
        makePlayer = [this] {
            auto player = std::make_unique<testsupport::FakeMediaPlayer>();
            fake = player.get();
            return player;
        };
    }
    // Author mode reads the title line as line 1: Anna is line 2, Bob line 3.
    static QByteArray subtitleFile() {
        return QByteArray(
            "MovieTitle:The Film/\r\n"
            "1000/2000/Anna: Hi./fa1\r\n"
            "3000/4000/Bob: Bye./fa2\r\n");
    }
    void openAuthor(const QString& subtitleFileName = QString()) {
        core::appState().modes.designMode = true;
        ASSERT_TRUE(open(kMovie, subtitleFileName));
        author = window->authorTools();
        ASSERT_NE(author, nullptr);
    }
    void tickAt(double seconds) {
        fake->position = seconds;
        window->timerMovieTick();
    }
    static bool writable(const QString& path) {
        return QFileInfo(path).permissions().testFlag(QFileDevice::WriteOwner);
    }

    testsupport::FakeMediaPlayer* fake = nullptr;
    movies::MovieAuthorTools* author = nullptr;
};

TEST_F(NewerMoviePlayerTest, TheFlavoursDifferOnlyWhereTheirRulesSay) {
    writeAuthorFile(subtitleFile());
    const QRect small(350, 165, 320, 235);
    const QRect large(162, 71, 699, 491);
    const struct {
        MoviePlayerFlavour flavour;
        qint32 edition;
        bool design;
        const char* name;
        QRect atLoad;
        QRect afterZoomInAndOut;
    } cases[] = {
        {MoviePlayerFlavour::Older, 29, false, "FormPlayMovieWMP", large, large},
        {MoviePlayerFlavour::Newer, 29, false, "FormPlayMovieWMP2", small, small},
        {MoviePlayerFlavour::Newer, 24, false, "FormPlayMovieWMP2", small, large},
        {MoviePlayerFlavour::Older, 10, true, "FormPlayMovieWMP", {0, 0, 320, 240}, {}},
        {MoviePlayerFlavour::Newer, 10, true, "FormPlayMovieWMP2", {0, 0, 520, 390}, {}},
    };
    for (const auto& t : cases) {
        flavour = t.flavour;
        core::appState().edition.editionId = t.edition;
        core::appState().modes.designMode = t.design;
        ASSERT_TRUE(open());
        EXPECT_EQ(window->objectName(), QLatin1String(t.name));
        EXPECT_EQ(c().mediaPlayer1->geometry(), t.atLoad) << t.name << " " << t.edition;
        if (!t.design) {
            window->myButtonsClick(1);
            window->myButtonsClick(1);
            EXPECT_EQ(c().mediaPlayer1->geometry(), t.afterZoomInAndOut) << t.name << " " << t.edition;
        }
        // Only the newer player has the switches; only the older its role-play button.
        if (t.design) {
            const bool newer = t.flavour == MoviePlayerFlavour::Newer;
            EXPECT_EQ(window->findChild<QCheckBox*>(QStringLiteral("CheckReadonly")) != nullptr, newer);
            EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("CmdRolePlay")) == nullptr, newer);
        }
    }
}

TEST_F(NewerMoviePlayerTest, TheNewerReaderKeepsTheTitlePairs) {
    packLearnerFile("MovieTitle:The Film/Jack=Tom,Mary=Anna\r\n1000/2000/Anna: Hi./fa1\r\n");
    for (const MoviePlayerFlavour f : {MoviePlayerFlavour::Older, MoviePlayerFlavour::Newer}) {
        flavour = f;
        ASSERT_TRUE(open());
        const std::vector<coursedata::TitlePair> expected =
            f == MoviePlayerFlavour::Newer
                ? std::vector<coursedata::TitlePair>{{"Jack", "Tom"}, {"Mary", "Anna"}}
                : std::vector<coursedata::TitlePair>{};
        EXPECT_EQ(window->titlePairs(), expected);
        EXPECT_EQ(c().labeMovieTitle->text(),
                  f == MoviePlayerFlavour::Newer ? "The Film" : "The FilmJack=Tom,Mary=Anna");
    }
}

TEST_F(NewerMoviePlayerTest, F8LowersTheStartBoxByOneHundred) {
    writeAuthorFile(subtitleFile());
    openAuthor();
    const struct {
        QString before;
        QString after;
    } cases[] = {{"", "-100"}, {"1200", "1100"}, {"50.5x", "-49.5"}};
    for (const auto& t : cases) {
        author->textStart->setText(t.before);
        QTest::keyClick(window.get(), Qt::Key_F8);
        EXPECT_EQ(author->textStart->text(), t.after) << t.before.toStdString();
    }
    EXPECT_EQ(authorFile(), subtitleFile());  // the boxes alone change no line
}

TEST_F(NewerMoviePlayerTest, StepsStoreTheBoxesAndSave) {
    writeAuthorFile(subtitleFile());
    openAuthor();
    author->step(1, false);
    ASSERT_EQ(window->currentLine(), 2);
    // "Prev" leaves a start that is not a number as it was; "Next" reads its leading number.
    author->textStart->setText(QStringLiteral("12a"));
    author->step(-1, false);
    EXPECT_EQ(window->subtitles().at(2).start, 1000);
    EXPECT_EQ(window->currentLine(), 1);
    author->step(1, false);
    author->textStart->setText(QStringLiteral("12a"));
    author->step(1, false);
    EXPECT_EQ(window->subtitles().at(2).start, 12);
    EXPECT_EQ(window->currentLine(), 3);
    // Typed text reaches the line it was typed for; "Next" on the last line saves in place.
    author->textEnglish->setPlainText(QStringLiteral("Bob: Goodbye."));
    author->step(1, false);
    EXPECT_EQ(window->currentLine(), 3);
    EXPECT_EQ(authorFile(), QByteArray(" 0/ 0/MovieTitle:The Film/\r\n"
                                       " 12/ 2000/Anna: Hi./fa1\r\n"
                                       " 3000/ 4000/Bob: Goodbye./fa2\r\n"));
}

TEST_F(NewerMoviePlayerTest, TheReadOnlySwitchProtectsTheFileTheSavesWrite) {
    // Only the film object's subtitle name exists: that is the file read and written.
    const QString written = workspace.writeFile(QStringLiteral("program/Res/UNI/Film.tit"), subtitleFile());
    const QString movieNamed = workspace.filePath(QStringLiteral("program/Res/UNI/D0U01Mv.tit"));
    openAuthor(QStringLiteral("Film.tit"));
    QCheckBox* box = author->checkReadonly;
    // Ticked at first without touching the file.
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(writable(written));
    EXPECT_FALSE(author->label2->isVisibleTo(window.get()));

    box->click();  // unticked
    EXPECT_EQ(box->text(), QStringLiteral("File IS being Save"));
    box->click();  // ticked
    EXPECT_EQ(box->text(), QStringLiteral("File is ReadOnly"));
    EXPECT_TRUE(author->label2->isVisibleTo(window.get()));
    EXPECT_FALSE(writable(written));
    EXPECT_FALSE(QFileInfo::exists(movieNamed));

    // A save into the protected file writes nothing and keeps the switch ticked.
    author->textEnglish->setPlainText(QStringLiteral("MovieTitle:Another"));
    author->step(1, false);
    EXPECT_EQ(workspace.readFile(QStringLiteral("program/Res/UNI/Film.tit")), subtitleFile());
    EXPECT_TRUE(box->isChecked());

    // Unticked, the next save writes; the switch then shows the file writable.
    box->click();
    EXPECT_TRUE(writable(written));
    EXPECT_FALSE(author->label2->isVisibleTo(window.get()));
    author->save(true);
    EXPECT_TRUE(workspace.readFile(QStringLiteral("program/Res/UNI/Film.tit"))
                    .startsWith(" 0/ 0/MovieTitle:Another"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(QFileInfo::exists(movieNamed));
}

TEST_F(NewerMoviePlayerTest, TheAuthorsPlayPausesAtTheLinesEnd) {
    writeAuthorFile(subtitleFile());
    openAuthor();
    author->step(1, false);  // Anna's line, 1000 to 2000
    window->activate();
    fake->setMute(true);
    author->playClick();
    EXPECT_DOUBLE_EQ(fake->position, 1.0);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    EXPECT_EQ(window->stopPosition(), 2000);
    tickAt(1.9);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
    tickAt(2.05);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePaused);
    EXPECT_FALSE(fake->mute());  // the film sounds again
    EXPECT_EQ(window->stopPosition(), 0);
    // Once: played on, the film passes the old stop point.
    fake->play();
    tickAt(2.5);
    EXPECT_EQ(fake->playState(), wmp::PlayStatePlaying);
}

TEST_F(NewerMoviePlayerTest, UntickingUpdateFreezesTheLoop) {
    writeAuthorFile(subtitleFile());
    openAuthor();
    window->activate();
    author->checkMovieUpdate->setChecked(false);
    tickAt(3.5);
    EXPECT_EQ(author->textEnglish->toPlainText(), QStringLiteral("MovieTitle:The Film"));
    EXPECT_EQ(author->textPos->text(), QStringLiteral("0"));  // activation's tick
    author->checkMovieUpdate->setChecked(true);
    tickAt(3.5);
    EXPECT_EQ(author->textEnglish->toPlainText(), QStringLiteral("Bob: Bye."));
    EXPECT_EQ(author->textPos->text(), QStringLiteral("3500"));
}

TEST_F(NewerMoviePlayerTest, RolePlayHangsOnTheLoopAndAModalTurnHoldsIt) {
    packLearnerFile(subtitleFile());  // learners: Anna is line 1, Bob line 2
    QList<int> handed;
    QStringList sounds;
    int stops = 0;
    bool on = true;
    services->rolePlayHooks = [&] {
        movies::MovieRolePlayHooks hooks;
        hooks.rolePlayOn = [&] { return on; };
        hooks.stopRolePlay = [&] {
            ++stops;
            on = false;
        };
        hooks.handleLine = [&](int line) {
            handed.append(line);
            // The sentence window, modal from inside the tick: the loop's timer fires meanwhile.
            window->timerMovieTick();
            return line == 2;
        };
        hooks.soundAfterLine = [&](int line, bool handled) {
            sounds.append(QStringLiteral("%1 %2").arg(line).arg(handled));
        };
        return hooks;
    };
    ASSERT_TRUE(open());
    window->activate();
    for (const double seconds : {1.5, 2.5, 3.5, 10.0})
        tickAt(seconds);
    EXPECT_EQ(handed, (QList<int>{1, 2}));
    // Activation's tick finds no line at 0; then Anna, a gap, Bob (handled), the end.
    EXPECT_EQ(sounds, (QStringList{"3 0", "1 0", "3 0", "2 1", "3 0"}));
    EXPECT_EQ(stops, 1);  // at the film's end

    // The older player has no role-play hooks.
    flavour = MoviePlayerFlavour::Older;
    handed.clear();
    ASSERT_TRUE(open());
    window->activate();
    tickAt(1.5);
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(NewerMoviePlayerTest, TheAuthorsButtonsOpenTheMovieGameAndTheScriptDictionary) {
    writeAuthorFile(subtitleFile());
    QStringList games;
    services->movieGame = [&](const QString& movie) { games.append(movie); };
    QStringList shownWindows;
    services->shown = [&](QWidget& shown) {
        shownWindows.append(shown.objectName());
        if (auto* dictionary = qobject_cast<movies::FormMovieScriptDic*>(&shown)) {
            // No dictionary file: the editor says so.
            EXPECT_TRUE(dictionary->labelMissing->isVisibleTo(dictionary));
            dictionary->reject();
        }
    };
    openAuthor();
    window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(games, QStringList{kMovie});
    window->findChild<QPushButton*>(QStringLiteral("CmdMovieScriptDic"))->click();
    EXPECT_EQ(shownWindows, QStringList{"FormMovieScriptDic"});

    // Learners of the newer player have the dictionary button on the window itself.
    core::appState().modes.designMode = false;
    ASSERT_TRUE(open());
    ASSERT_NE(c().cmdMovieScriptDic, nullptr);
    EXPECT_EQ(c().cmdMovieScriptDic->pos(), QPoint(792, 640));
}

TEST_F(NewerMoviePlayerTest, AnEditionMayHaveOnlyOnePersianBoxUnderTheFilm) {
    writeAuthorFile(subtitleFile());
    testsupport::editionWith(&core::EditionBehaviour::movieScriptPersianBox).run();
    openAuthor();
    EXPECT_FALSE(author->textFarsi->isVisibleTo(window.get()));
    EXPECT_EQ(author->textEnglish->parentWidget(), window.get());
    EXPECT_EQ(author->textEnglish->pos(), QPoint(200, 450));
    EXPECT_EQ(author->textEnglish->layoutDirection(), Qt::RightToLeft);
}

}  // namespace

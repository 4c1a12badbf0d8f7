// The film dialog as the page editor opens it: the record takes the dialog's copy back only
// when the dialog was accepted.
#include "app/editormoviedialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "movies/linkdialog/formmovie.h"
#include "support/fakemessageboxes.h"
#include "support/programstatefixture.h"

namespace {

using coursedata::PageObject;

class EditorMovieDialogsTest : public testsupport::ProgramStateFixture {
protected:
    testsupport::FakeMessageBoxes messages;
};

TEST_F(EditorMovieDialogsTest, TheRecordTakesBackWhatTheDialogAccepted) {
    PageObject film;
    film.type = static_cast<quint8>(coursedata::PageObjectType::Movie);
    film.text = QStringLiteral("D0U01Mv1.wmv");
    film.picID = QStringLiteral("Movie");
    struct Row {
        const char* answer;
        std::function<void(movies::FormMovie&)> answerWith;
        QString text;
        bool locked;
    };
    // Cancel and the window's close type the same new name as Ok, so the old D0U01Mv1.wmv in the
    // record shows that the typing was dropped. Delete types nothing: the text stays and lock
    // turns true.
    const Row rows[] = {
        {"Ok with a new film",
         [](movies::FormMovie& d) {
             d.textMovieFileName->setText(QStringLiteral("D0U02Mv1.wmv"));
             d.cmdOk->click();
         },
         QStringLiteral("D0U02Mv1.wmv"), false},
        {"Cancel after typing",
         [](movies::FormMovie& d) {
             d.textMovieFileName->setText(QStringLiteral("D0U02Mv1.wmv"));
             d.cmdCancel->click();
         },
         QStringLiteral("D0U01Mv1.wmv"), false},
        {"Delete", [](movies::FormMovie& d) { d.cmdDelete->click(); }, QStringLiteral("D0U01Mv1.wmv"), true},
        {"closed by its window",
         [](movies::FormMovie& d) {
             d.textMovieFileName->setText(QStringLiteral("D0U02Mv1.wmv"));
             d.close();
         },
         QStringLiteral("D0U01Mv1.wmv"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        app::EditorMovieDialogs dialogs(messages);
        // The record is passed to formMovie to be changed, so each row starts from a fresh copy of
        // film.
        PageObject current = film;
        QString openedWith;
        // This callback takes the place of exec(): it starts no event loop, lets the row click or
        // close the dialog directly and hands back dialog.result() as the answer. The cast is to a
        // reference, so a dialog of another type throws std::bad_cast.
        dialogs.formMovie(current, [&](QDialog& dialog) {
            auto& formMovie = dynamic_cast<movies::FormMovie&>(dialog);
            // Read before the row answers, since three of the rows overwrite this box.
            openedWith = formMovie.textMovieFileName->text();
            row.answerWith(formMovie);
            return dialog.result();
        });
        EXPECT_EQ(openedWith, QStringLiteral("D0U01Mv1.wmv"));  // opened as "OLD"
        EXPECT_EQ(coursedata::trimmedFieldText(current.text), row.text);
        EXPECT_EQ(current.lock, row.locked);
    }
    // The messages pile up over the rows, so a box shown in any of them, Delete's included, fails
    // here.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EditorMovieDialogsTest, TheRolePlayDialogIsNotAvailableYet) {
    app::EditorMovieDialogs dialogs(messages);
    PageObject rolePlay;
    rolePlay.type = static_cast<quint8>(coursedata::PageObjectType::RolePlay);
    const PageObject before = rolePlay;
    // The callback's 0 equals QDialog::Rejected. The message must come exactly once, and the text
    // must stay as copied beforehand.
    dialogs.formRolePlay1(rolePlay, [](QDialog&) { return 0; });
    EXPECT_EQ(messages.count(QStringLiteral("The role-play dialog is not available yet.")), 1);
    EXPECT_EQ(rolePlay.text, before.text);
}

}  // namespace

/*
 * Checks that the film dialog carries a page object's values in and out, with one row for each way
 * of leaving it. Each row hands a fresh record to MovieObjectDialogs, whose callback receives the
 * open dialog, fills it in and presses a button. The record is compared after the call returns, so
 * the rows share no state.
 */
#include "movies/movieobjectdialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "movies/linkdialog/formmovie.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"

namespace {

// The page editor's film dialog is the movie subsystem's `FormMovie` on the hand-over record:
// what the dialog accepts comes back, what it cancels leaves the record as it was.
TEST(MovieObjectDialogsTest, TheFilmDialogEditsTheHandOverRecord) {
    struct Row {
        const char* what;
        std::function<void(movies::FormMovie&)> answer;
        QString subtitle;
        bool deleted;
    };
    const Row rows[] = {
        {"Ok",
         [](movies::FormMovie& d) {
             d.textSubtitleFileName->setText(QStringLiteral("D0U01Mv2.tit"));
             d.cmdOkClick();
         },
         QStringLiteral("D0U01Mv2.tit"), false},
        {"Cancel",
         [](movies::FormMovie& d) {
             // The name is changed before cancelling, so an unchanged record proves that the edit
             // was dropped.
             d.textSubtitleFileName->setText(QStringLiteral("D0U01Mv2.tit"));
             d.cmdCancelClick();
         },
         QStringLiteral("D0U01Mv1.tit"), false},
        {"Delete", [](movies::FormMovie& d) { d.cmdDeleteClick(); }, QStringLiteral("D0U01Mv1.tit"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        testsupport::FakeMessageBoxes messages;
        testsupport::FakeCommonDialogs commonDialogs;
        movies::MovieObjectDialogs dialogs(messages, commonDialogs);
        coursedata::PageObject film;
        film.type = static_cast<quint8>(coursedata::PageObjectType::Movie);
        film.text = QStringLiteral("D0U01Mv1.wmv");
        film.picmask = QStringLiteral("D0U01Mv1.tit");
        // The callback stands in for the user: it answers the dialog and returns its result.
        dialogs.formMovie(film, [&row](QDialog& dialog) {
            auto& form = static_cast<movies::FormMovie&>(dialog);
            EXPECT_EQ(form.textMovieFileName->text(), QStringLiteral("D0U01Mv1.wmv"));
            row.answer(form);
            return dialog.result();
        });
        EXPECT_EQ(film.picmask.trimmed(), row.subtitle);
        // Deleting is reported through the record's lock flag, while the subtitle name stays as it
        // was.
        EXPECT_EQ(film.lock, row.deleted);
        EXPECT_TRUE(messages.shown.empty());
    }
}

}  // namespace

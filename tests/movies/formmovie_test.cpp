// The film object's dialog over a fixture object: what it shows, what "Ok", "Cancel" and
// "Delete" leave in the object, and the names too long for their fields.
#include "movies/linkdialog/formmovie.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "movies/linkdialog/movielinkfields.h"
#include "skins/button/button.h"
#include "support/fakemessageboxes.h"
#include "support/programstatefixture.h"

namespace {

using coursedata::PageObject;

// Builds the film object the dialogs open on; only the icon name varies. The Ershad flag is set
// and the plain invisible flag keeps its default, so mixing up the two check boxes would show.
PageObject filmObject(const QString& icon) {
    PageObject object;
    object.type = static_cast<quint8>(coursedata::PageObjectType::Movie);
    object.text = QStringLiteral("D0U01Mv1.wmv");
    object.picmask = QStringLiteral("D0U01Mv1.tit");
    object.picID = icon;
    object.invisibleErshad = true;
    return object;
}

// One message box fake serves every dialog a test opens, so the list of shown messages carries
// over to the next dialog until it is cleared.
class FormMovieTest : public testsupport::ProgramStateFixture {
protected:
    testsupport::FakeMessageBoxes messages;
};

TEST_F(FormMovieTest, TheIconButtonFollowsTheNameWithoutRegardToCase) {
    const struct {
        QString picID;
        int button;
        QString written;
    } cases[] = {
        {"movie1", 1, "Movie1"}, {" REMOVIE ", 6, "REMovie"}, {"Movie5", 7, "Movie5"}, {"Film", 0, "Movie"},
        {"", 0, "Movie"},
    };
    // An icon name is trimmed and matched without case, then written back in its fixed spelling: "
    // REMOVIE " selects button 6 and Ok stores "REMovie". An unknown or empty name falls back to
    // button 0 and becomes "Movie", so pressing Ok can change an object nobody edited.
    for (const auto& c : cases) {
        movies::FormMovie dialog(filmObject(c.picID), QStringLiteral("OLD"), messages);
        EXPECT_EQ(dialog.currentIcon(), c.button) << c.picID.toStdString();
        EXPECT_EQ(dialog.buttonMyIcon[static_cast<std::size_t>(c.button)]->value(), 1);
        dialog.cmdOkClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const PageObject& written = dialog.currentObject();
        EXPECT_EQ(written.picID, c.written);
        // Both further picture names are built from the name written, not from the one read.
        EXPECT_EQ(written.picDown, c.written + "Down");
        EXPECT_EQ(written.picMove, c.written + "Move");
    }
}

TEST_F(FormMovieTest, OkWritesTheBoxesCancelKeepsTheObjectDeleteLocksIt) {
    const PageObject original = filmObject(QStringLiteral("MovieI2"));
    movies::FormMovie dialog(original, QStringLiteral("OLD"), messages);
    EXPECT_EQ(dialog.textMovieFileName->text(), QStringLiteral("D0U01Mv1.wmv"));
    EXPECT_EQ(dialog.textSubtitleFileName->text(), QStringLiteral("D0U01Mv1.tit"));
    EXPECT_FALSE(dialog.checkinVisible->isChecked());
    EXPECT_TRUE(dialog.checkInvisibleErhsad->isChecked());
    dialog.textMovieFileName->setText(QStringLiteral("D0U02Mv1.wmv"));
    dialog.checkinVisible->setChecked(true);
    dialog.buttonMyIconClick(3);
    dialog.cmdCancelClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.currentObject(), original);

    // Cancel left the edits in the widgets, so Ok on the same dialog now writes them; button 3
    // comes out as MovieI1.
    dialog.cmdOkClick();
    // Starting from a copy of the original makes the comparison cover what Ok must leave alone as
    // well, such as the subtitle name.
    PageObject expected = original;
    expected.text = QStringLiteral("D0U02Mv1.wmv");
    expected.invisible = true;
    expected.picID = QStringLiteral("MovieI1");
    expected.picDown = QStringLiteral("MovieI1Down");
    expected.picMove = QStringLiteral("MovieI1Move");
    EXPECT_EQ(dialog.currentObject(), expected);

    movies::FormMovie deleting(original, QStringLiteral("OLD"), messages);
    // Delete ends with Accepted just as Ok does; the lock flag in the object carries the
    // difference.
    deleting.cmdDeleteClick();
    EXPECT_EQ(deleting.result(), QDialog::Accepted);
    EXPECT_TRUE(deleting.currentObject().lock);

    // "NEW" starts with empty boxes and the first icon.
    movies::FormMovie fresh(original, QStringLiteral("NEW"), messages);
    EXPECT_EQ(fresh.textMovieFileName->text(), QString());
    EXPECT_EQ(fresh.textSubtitleFileName->text(), QString());
    EXPECT_EQ(fresh.currentIcon(), 0);
}

TEST_F(FormMovieTest, NamesTooLongForTheirFieldsAreRefused) {
    const PageObject original = filmObject(QStringLiteral("Movie"));
    // The last accepted lengths are 1020 for the film and 25 for the subtitle, counted in bytes of
    // the code page. Twenty-one Persian letters and ".tit" make 21 + 4 = 25 and pass, although
    // UTF-8 would need 46. A character outside the code page is refused at any length.
    const struct {
        QString movie;
        QString subtitle;
        bool refused;
    } cases[] = {
        {QString(1020, u'm'), QString(25, u's'), false},
        {QString(1021, u'm'), "a.tit", true},
        {"a.wmv", QString(26, u's'), true},
        {"a.wmv", QString(21, QChar(0x0641)) + ".tit", false},  // Persian letters are one byte each
        {"a.wmv", QStringLiteral("\u4e2d.tit"), true},          // not held by the code page
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        movies::FormMovie dialog(original, QStringLiteral("OLD"), messages);
        dialog.textMovieFileName->setText(c.movie);
        dialog.textSubtitleFileName->setText(c.subtitle);
        dialog.cmdOkClick();
        EXPECT_EQ(messages.shown.size(), c.refused ? 1u : 0u) << c.movie.size() << " " << c.subtitle.size();
        // Rejected is also the result a QDialog starts with, so the message count above is what
        // proves that Ok was handled and refused.
        EXPECT_EQ(dialog.result(), c.refused ? QDialog::Rejected : QDialog::Accepted);
        if (c.refused) {
            EXPECT_EQ(dialog.currentObject(), original);
        } else {
            EXPECT_EQ(dialog.currentObject().picmask, c.subtitle);
        }
    }
}

TEST_F(FormMovieTest, TheFileListShowsTheBooksFilms) {
    core::appState().paths.programFolder =
        workspace.filePath(QStringLiteral("program")) + QStringLiteral("/");
    core::appState().edition.bookCode = QStringLiteral("D0");
    for (const char* name : {"b.WMV", "a.mpg", "c.avi", "d.tit"})
        workspace.writeFile(QStringLiteral("program/123.tzh/MPG/D0/") + QLatin1String(name), "x");
    // The list is filled from the program folder and book code in the application state, so both
    // are set before the dialog is built.
    movies::FormMovie dialog(filmObject(QStringLiteral("Movie")), QStringLiteral("OLD"), messages);
    QStringList listed;
    for (int i = 0; i < dialog.fileMovieFileName->count(); ++i)
        listed.append(dialog.fileMovieFileName->item(i)->text());
    // The films are listed by name, not in the order they were written, and the extension matches
    // in either case; .avi and .tit files stay out.
    EXPECT_EQ(listed, (QStringList{"a.mpg", "b.WMV"}));
    dialog.fileMovieFileNameClick(listed[1]);
    EXPECT_EQ(dialog.textMovieFileName->text(), QStringLiteral("b.WMV"));
}

}  // namespace

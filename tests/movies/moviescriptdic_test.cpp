// The movie script dictionary on SQLite files made by the test: the look-up with bound values
// and in stored order, the missing file and the empty table, and the editor's buttons over the
// same file.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <utility>
#include <vector>

#include "coursedata/moviescript/moviescriptdicfile.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "movies/scriptdic/moviescriptdictionary.h"
#include "support/fakemessageboxes.h"
#include "support/tempworkspace.h"

namespace {

using Records = std::vector<std::pair<QString, QString>>;

class MovieScriptDicTest : public ::testing::Test {
protected:
    // An SQLite file of the table with the records in this order (no table when `table` is
    // false); a second connection of the test's own.
    QString makeFile(const Records& records, bool table = true,
                     const QString& name = QStringLiteral("MovieScriptDic.sqlite")) {
        const QString path = workspace.filePath(name);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            if (table) {
                EXPECT_TRUE(query.exec(coursedata::moviescriptdic::CreateTable));
                for (const auto& [word1, word2] : records) {
                    query.prepare(QStringLiteral("INSERT INTO MovieScriptDic VALUES (?, ?)"));
                    query.addBindValue(word1);
                    query.addBindValue(word2);
                    EXPECT_TRUE(query.exec());
                }
            } else {
                EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE Other (a TEXT)")));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        return path;
    }
    // What the file holds now, in stored order.
    Records stored(const QString& path) {
        Records records;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(QStringLiteral("SELECT Word1, Word2 FROM MovieScriptDic ORDER BY rowid"), db);
            while (query.next())
                records.emplace_back(query.value(0).toString(), query.value(1).toString());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        return records;
    }

    testsupport::TempWorkspace workspace;
    testsupport::FakeMessageBoxes messages;
};

TEST_F(MovieScriptDicTest, FindAWordAnswersFromTheFirstRecordOfTheWordAsWritten) {
    const QString path = makeFile({{"don't", "do not"},
                                   {"go", "went"},
                                   {"go", "gone"},
                                   {"empty", ""},
                                   {"50%", "fifty"},
                                   {"Don't", "DO NOT"}});
    const movies::MovieScriptDictionary dictionary(path);
    ASSERT_TRUE(dictionary.isOpen());
    const struct {
        QString word;
        QString answer;
    } cases[] = {
        {"don't", "do not"},   // the apostrophe is part of the word
        {"Don't", "DO NOT"},   // letter case counts
        {"DON'T", ""},         //
        {"go", "went"},        // the first of two records
        {"empty", ""},         // an empty replacement is none
        {"50%", "fifty"},      // "%" is a letter, not a pattern
        {"5%", ""},            //
        {"%", ""},             //
        {"x' OR '1'='1", ""},  // the word never becomes part of the query
        {"go' --", ""},        //
        {"", ""},              //
        {"missing", ""},       //
    };
    for (const auto& c : cases)
        EXPECT_EQ(dictionary.findaword(c.word), c.answer) << c.word.toStdString();
}

TEST_F(MovieScriptDicTest, AMissingFileOrTableOrAnEmptyTableAnswersNothing) {
    const QString missing = workspace.filePath(QStringLiteral("none/MovieScriptDic.sqlite"));
    const movies::MovieScriptDictionary none(missing);
    EXPECT_EQ(none.state(), movies::MovieScriptDictionary::State::Missing);
    EXPECT_EQ(none.findaword(QStringLiteral("go")), QString());
    EXPECT_FALSE(QFileInfo::exists(missing));  // never made by a look-up

    const movies::MovieScriptDictionary empty(makeFile({}));
    EXPECT_TRUE(empty.isOpen());
    EXPECT_EQ(empty.findaword(QStringLiteral("go")), QString());

    const movies::MovieScriptDictionary noTable(makeFile({}, false, QStringLiteral("other.sqlite")));
    EXPECT_EQ(noTable.state(), movies::MovieScriptDictionary::State::NoTable);
    EXPECT_EQ(noTable.findaword(QStringLiteral("go")), QString());

    // The editor says so in a line of its own and its buttons do nothing.
    movies::FormMovieScriptDic editor(missing, messages);
    EXPECT_TRUE(editor.labelMissing->isVisibleTo(&editor));
    EXPECT_EQ(editor.labelMissing->text(),
              QStringLiteral("The movie script dictionary was not found. Convert it with the workbench."));
    EXPECT_FALSE(editor.cmdNew->isEnabled());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MovieScriptDicTest, TheEditorAddsSavesCancelsAndDeletes) {
    const QString path = makeFile({{"go", "went"}, {"come", "came"}});
    movies::FormMovieScriptDic editor(path, messages);
    EXPECT_FALSE(editor.labelMissing->isVisibleTo(&editor));
    EXPECT_EQ(editor.textWord1->text(), QStringLiteral("go"));  // the first record at opening
    EXPECT_EQ(editor.model()->rowCount(), 2);                   // the grid's model

    // New and Save: the record is written at the end.
    editor.cmdNewClick();
    EXPECT_EQ(editor.textWord1->text(), QString());
    EXPECT_FALSE(editor.cmdNew->isEnabled());
    EXPECT_FALSE(editor.cmdDelete->isEnabled());
    EXPECT_TRUE(editor.cmdCancel->isEnabled());
    editor.textWord1->setText(QStringLiteral("wanna"));
    editor.textWord2->setText(QStringLiteral("want to"));
    editor.cmdSaveClick();
    EXPECT_TRUE(editor.cmdNew->isEnabled());
    EXPECT_FALSE(editor.cmdCancel->isEnabled());
    EXPECT_EQ(stored(path), (Records{{"go", "went"}, {"come", "came"}, {"wanna", "want to"}}));
    EXPECT_EQ(editor.textWord1->text(), QStringLiteral("wanna"));

    // New and Cancel: nothing is written.
    editor.cmdNewClick();
    editor.textWord1->setText(QStringLiteral("gonna"));
    editor.cmdCancelClick();
    EXPECT_FALSE(editor.cmdSave->isEnabled());
    EXPECT_EQ(stored(path).size(), 3u);
    EXPECT_EQ(editor.model()->rowCount(), 3);

    // A change typed into a record is written when another record becomes current.
    editor.setCurrentRow(1);
    editor.textWord2->setText(QStringLiteral("arrived"));
    editor.setCurrentRow(0);
    EXPECT_EQ(stored(path)[1], (std::pair<QString, QString>{"come", "arrived"}));

    // Search makes the record current; Delete asks first.
    editor.textSearch->setText(QStringLiteral("come"));
    editor.cmdFindClick();
    EXPECT_EQ(editor.currentRow(), 1);
    messages.answers = {core::msgbox::No};
    editor.cmdDeleteClick();
    EXPECT_EQ(stored(path).size(), 3u);
    messages.answers = {core::msgbox::Yes};
    editor.cmdDeleteClick();
    EXPECT_EQ(stored(path), (Records{{"go", "went"}, {"wanna", "want to"}}));
    EXPECT_EQ(editor.textWord1->text(), QStringLiteral("wanna"));

    // A search for a missing word shows no record.
    editor.textSearch->setText(QStringLiteral("none"));
    editor.cmdFindClick();
    EXPECT_EQ(editor.currentRow(), -1);
    EXPECT_EQ(editor.textWord1->text(), QString());
}

TEST_F(MovieScriptDicTest, ALookUpNeitherMovesNorWritesTheEditorsRecord) {
    const QString path = makeFile({{"go", "went"}, {"come", "came"}});
    movies::FormMovieScriptDic editor(path, messages);
    editor.setCurrentRow(1);
    editor.textWord2->setText(QStringLiteral("half typed"));
    const movies::MovieScriptDictionary other(path);  // role play's look-up
    EXPECT_EQ(editor.dictionary().findaword(QStringLiteral("come")), QStringLiteral("came"));
    EXPECT_EQ(other.findaword(QStringLiteral("go")), QStringLiteral("went"));
    EXPECT_EQ(editor.currentRow(), 1);
    EXPECT_EQ(editor.textWord2->text(), QStringLiteral("half typed"));
    EXPECT_EQ(stored(path), (Records{{"go", "went"}, {"come", "came"}}));
}

}  // namespace

#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "coursedata/outcome.h"
#include "coursedata/pageobjects/pageobject.h"

namespace core {
class PathManager;
}  // namespace core

// Reading and writing the object files of a page.
namespace coursedata {

// The zero-based list of the current page's objects in load order.
using PageObjectList = std::vector<PageObject>;

// The file kinds loaded and stored per page: (1, 2, 4), with 3 at index 1 while the Check
// Answers button is down.
using PageFileKinds = std::array<quint8, 3>;
inline constexpr PageFileKinds DefaultPageFileKinds{1, 2, 4};

// Whole records of a page object file; nothing when the file cannot be read.
std::optional<PageObjectList> readPageObjectFile(const QString& nativePath);

// The records of a page object file of the kind: every object of the kind that is not deleted,
// in list order (a kind without objects gives no bytes).
QByteArray pageObjectFileBytes(const PageObjectList& objects, quint8 kind);

// Writes those records in one atomic step. False with the reason logged.
bool writePageObjectFile(const QString& nativePath, const PageObjectList& objects, quint8 kind);

// `FormMain.DeleteAnObject`: keeps, in order, the objects whose `lock` is not True.
void deleteAnObject(PageObjectList& objects);

// The answer routines of the page window that the reader calls.
class AnswerFileRules {
public:
    virtual ~AnswerFileRules() = default;
    // `FormMain.CompareCavandCanFile`: True when the learner's answer file (its records) still
    // matches the page's correct answers (the records of its correct-answer file).
    virtual bool compareCavAndCanFile(const PageObjectList& correct, const PageObjectList& answers) = 0;
    // `FormMain.CreateCavFile`: makes the learner's answer file from the correct answers and
    // appends its records to the list.
    virtual void createCavFile(const PageObjectList& correct, const QString& cavPath,
                               PageObjectList& objects) = 0;
};

// The mode and the edition a page's files are read and written in, as they are at the read or
// the save: the page window hands them in.
struct PageFileModes {
    // Design mode: the author's files are read from the course folder itself and written, Select
    // objects are loaded, and the author is told of a file that is read-only.
    bool designMode = false;
    // The edition checks answers (`CheckAnswerEnabled`): the learner's answer file is kept in
    // step with the page's correct answers.
    bool checkAnswers = false;
    // A product-line pack: its film icons "MovieI2" are loaded in design mode only.
    bool productLine = false;
    // The course text archive, read outside design mode, is complemented (`InvertedArchive`).
    bool invertedArchive = false;
    bool operator==(const PageFileModes&) const = default;
};

// The reader and writer of the page window's object files.
class PageObjectFiles {
public:
    explicit PageObjectFiles(const core::PathManager& paths, AnswerFileRules* answers = nullptr);

    // What the reader tells the page window besides the objects.
    struct ReadState {
        // Design mode: the read-only attribute of the last authored file read, for the
        // CheckReadonly box; nothing when no authored file was read.
        std::optional<bool> checkReadonly;
        // What the user is told, once, of an earlier save of the page that could not be
        // finished and was set aside untouched; empty when there was none.
        QString unfinishedSave;
    };

    // `FormMain.SetObjectProperties`: appends the objects of the page's files, kind by kind in
    // the order of `kinds`, and, where the edition checks answers, keeps the learner's answer
    // file in step with the correct answers. Outside design mode Select objects, and the film
    // icons "MovieI2" in the product-line packs, are left out; the "Con" and "Can" files are read
    // out of the content archive into memory (no file is written). A page code that is no bare
    // file name (one holding "..\" or a folder) reads nothing.
    ReadState setObjectProperties(const QString& pageCode, const PageFileKinds& kinds,
                                  const PageFileModes& modes, PageObjectList& objects);

    // Writes the list to the page's files, one per kind of `kinds`
    // that may be written in this mode (2 and 4 always, 1 and 3 in design mode). Skips every
    // kind when `lessonPartShown` is False (the selected tab is past the last one). A read-only
    // file is not written; in design mode the author gets a message for each unless
    // `checkReadonly` is ticked. The other files are saved as one: after a crash the next read
    // of the page finds all of them as they were or all as saved. Not ok when a file that should
    // have been written was not; when writing failed, `failure` says which files and why, and
    // none of them was written. A page code that is no bare file name writes nothing, nor does one
    // holding a NUL character (refused before anything is written, with a message for the author
    // in design mode).
    Outcome savePage(const QString& pageCode, const PageFileKinds& kinds, const PageObjectList& objects,
                     const PageFileModes& modes, bool lessonPartShown = true, bool checkReadonly = false);

    // The page's file of one kind: page code + "." + extension.
    static QString objectFileName(const QString& pageCode, quint8 kind);

    // The records of the page's correct-answer file: in design mode of the file itself when it
    // exists (none when it cannot be read), otherwise of its entry in the content archive, read
    // into memory; nothing when there is no such file (or the page code is no bare file name).
    std::optional<PageObjectList> readCorrectAnswers(const QString& pageCode,
                                                     const PageFileModes& modes) const;
    // The learner's answer file (a path text; it need not exist); "" for a page code that is
    // no bare file name.
    QString learnerAnswerFile(const QString& pageCode) const;

private:
    class PageRead;

    // Completes, or rolls back, a save of the page's files that a crash cut off (the reader does
    // it before it reads them); what cannot be finished is set aside. The text to tell the user
    // of a save set aside, empty when none was.
    QString finishInterruptedSaves(const QString& pageCode, PageRead& read) const;
    std::optional<PageObjectList> correctAnswers(const QString& pageCode, bool designMode,
                                                 PageRead& read) const;
    std::optional<PageObjectList> objectsOf(const QString& pageCode, quint8 kind, bool designMode,
                                            ReadState& state, PageRead& read) const;
    void checkAnswerFile(const std::optional<PageObjectList>& correct, PageRead& read);
    void createAnswerFile(const std::optional<PageObjectList>& correct, PageRead& read, PageObjectList& objects);

    const core::PathManager& paths_;
    AnswerFileRules* answers_;
};

}  // namespace coursedata

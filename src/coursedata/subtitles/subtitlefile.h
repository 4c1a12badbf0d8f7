#pragma once
#include <QString>
#include <QStringList>

#include "core/editions/editionbehaviour.h"
#include "coursedata/subtitles/subtitleparser.h"

namespace core {
class PathManager;
}

// Finding, reading and writing a movie's subtitle file. Authors (design mode) read and write a
// plain file in the program's "Res\UNI\" folder; learners read the scrambled copy that the
// course text archive ("index.COX" + "Joined.COD") holds.
namespace coursedata {

// What the window reading the file knows of the movie.
struct SubtitleRequest {
    SubtitleFlavour flavour = SubtitleFlavour::NewerPlayer;
    bool authorMode = false;
    core::EditionBehaviour edition{};  // of the edition being run
    QString moviePath;         // `MovieFileName`
    QString subtitleFileName;  // `SubtitleFileName`: the film object's subtitle name
    // Of the program as the window has it: the code of the book open, the temp folder the
    // learner's copy is taken out into, and whether the course text archive is complemented.
    QString bookCode;  // `BookCode`
    QString tempFolder;
    bool invertedArchive = false;  // `InvertedArchive`
};

// The learner's entry in the course text archive for the edition, and the language buttons
// that edition hides. No name: the edition has no subtitles for learners.
struct SubtitleEntry {
    QString name;
    bool hideEnglishButton = false;      // `cmdEnglish`
    bool hideProductLineButton = false;  // `CmdEnglishRelvano`
};
SubtitleEntry learnerSubtitleEntry(const SubtitleRequest& request);

// The author's candidates in order: the movie's own subtitle name, then the film object's.
QStringList authorSubtitlePaths(const core::PathManager& paths, const SubtitleRequest& request);

struct SubtitleFile {
    bool found = false;  // `ReadFromTextFile`'s answer
    SubtitleContent content;
    // The author's file: the one read, or, when none was found, the one a save creates (the
    // first candidate); "" for learners.
    QString authorPath;
    bool hideEnglishButton = false;
    bool hideProductLineButton = false;
    // For the plain system box: " Tilte text not Found" when an author's file is missing.
    QStringList messages;
};

// `ReadFromTextFile`. Bad lines keep what could be read; a missing file, entry or extraction
// gives only the blank entry 0. The learner's copy is taken out of the archive into the temp
// folder and deleted as soon as it is read.
SubtitleFile readSubtitleFile(const core::PathManager& paths, const SubtitleRequest& request);

enum class SubtitleSaveStatus {
    Saved,
    ReadOnly,  // the file may not be written: nothing was
    Refused,   // a text the file cannot hold: nothing was written
    Failed,    // the disc refused: the old file stays whole
};
struct SubtitleSave {
    SubtitleSaveStatus status = SubtitleSaveStatus::Saved;
    QString message;  // why it was refused or failed
};

// `CmdSave_Click`'s writing: the file at the path text created anew from the list, in one
// atomic save. A file without write permission is never written.
SubtitleSave writeSubtitleFile(const QString& pathText, const SubtitleList& lines);

}  // namespace coursedata

#pragma once
#include <QString>
#include <QStringList>

namespace core {
class MessageBoxes;
}

// "Save My Voice ": the learner's recordings of dialogue lines copied into a folder the learner
// chooses.
namespace player {

// The three items of the submenu, by their menu index.
enum class SaveVoiceItem {
    OnlyThisItem = 9,  // the recording of this line
    AllThisPart = 10,  // every recording of this line's sound
    AllUnit = 11,      // every recording whose name begins as this one's (book and unit)
};

// Of the file names in the learner's folder, those the item saves (in the folder's order),
// for the line of `soundFile` starting at `audioFrom` ms. Names match without regard to case;
// "All This part" takes exactly the recordings of this sound (its name less extension, "_",
// digits, ".wav"), also when the sound's own name holds a "_".
QStringList recordingsToSave(const QStringList& folderNames, const QString& soundFile, qint32 audioFrom,
                             SaveVoiceItem item);

// Copies the named files of `sourceFolder` (a native folder) into `chosenFolder` (a path text),
// each under its own name. When their size in megabytes (rounded) reaches the free space of the
// chosen folder's file system, the plain message "Not Enogh Free Disk Space to save files" is
// shown and nothing is copied. A file of the same name in the chosen folder is replaced only
// when the learner agrees. A failing copy is skipped. The number of files copied.
int saveRecordings(const QString& sourceFolder, const QStringList& names, const QString& chosenFolder,
                   core::MessageBoxes& messages);

}  // namespace player

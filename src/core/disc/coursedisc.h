#pragma once
#include <QList>
#include <QString>

namespace platform {
class VolumeSource;
struct Volume;
}

namespace core {

class MessageBoxes;
class ProgramExit;
class SettingsStores;

// Finds the course disc among the mounted volumes and points DataRoot at it, prompting the
// learner to insert it until it is found or the learner gives up. A drive root is the
// volume's mount point as a folder text ending in "/".
class CourseDisc {
public:
    // Results of ensureCourseDisc and findBookDisc.
    enum Result : int {
        FoundAtOnce = 0,       // the disc was there at once, or there was nothing to do
        FoundAfterPrompt = 1,  // the learner pressed OK at least once before it was found
        Cancelled = 2,         // the learner cancelled the prompt of style -3355 (or the program ended)
    };
    // Prompt styles: OK, Cancel and close; the same with Cancel ending the program.
    static constexpr int CancelReturns = -3355;
    static constexpr int CancelEndsProgram = -3356;

    CourseDisc(const platform::VolumeSource& volumes, MessageBoxes& messages, SettingsStores& settings,
               ProgramExit& exit);

    // True when a CD or DVD's label begins with `label` (without regard to case); its root
    // goes to `driveRoot`, which is untouched otherwise. An empty label names no disc and is
    // never found.
    bool findDiscByLabel(const QString& label, QString& driveRoot) const;

    // Makes the current book's data reachable: running from the disc, looks for the book's
    // disc (by prefix, then the pack discs) and prompts until it is found; running from a
    // hard-disk copy, takes the folder of the book's disc number. Sets DataRoot.
    int ensureCourseDisc(int style);
    // As ensureCourseDisc, but the book's own label must match exactly and the pack discs
    // are not tried.
    int findBookDisc(int style);

private:
    enum class Search { ByPrefix, Exact };
    enum class Match { Prefix, Whole };
    static bool findDisc(const QList<platform::Volume>& volumes, const QString& label, Match match,
                         QString& driveRoot);
    int ensure(int style, Search search);
    bool searchBookDisc(const QList<platform::Volume>& volumes, Search search, const QString& label);
    bool searchPackDiscs(const QList<platform::Volume>& volumes);
    void useHardDiskCopy();

    const platform::VolumeSource& volumes_;
    MessageBoxes& messages_;
    SettingsStores& settings_;
    ProgramExit& exit_;
};

// The prompt for a missing disc: the program's text 149 ("Please Insert CD Labeled:"), never
// overridden by "msg.bin", and the disc's title.
QString discPromptText(const QString& title);

// The root of the hard-disk copy named by the current edition's setting `key` ("HardPath1" or
// "HardPath2") as a folder text; a blank setting stays as it is.
QString hardDiskCopyRoot(SettingsStores& settings, const QString& key);

}  // namespace core

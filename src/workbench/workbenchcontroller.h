#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "coursedata/archives/archiveindex.h"
#include "workbench/selectionpatterns.h"
#include "workbench/toolprogress.h"
#include "workbench/workbenchservices.h"

namespace coursedata {
struct PackReport;
struct PackerOptions;
}  // namespace coursedata

namespace workbench {

// The logic of the developer workbench `w`: which folder and files it lists, what the selection
// buttons choose, where its output goes, and what each button runs. The window shows this
// state and hands every click to it; tests drive it alone or through the window.
//
// Selection state (the pattern, SelectedProgram, InvertedArchive, the export path) lasts until
// another selection button is pressed; SelectedProgram and InvertedArchive are program-wide, as
// the packers read them.
class WorkbenchController : public QObject {
    Q_OBJECT
public:
    explicit WorkbenchController(WorkbenchServices services, QObject* parent = nullptr);

    // Drive list `Drive1`, folder list `Dir1`, file list `File1`.
    QStringList drives() const { return drives_; }
    void setDrive(const QString& mountPoint);
    QString folder() const { return folder_; }  // native path; `File1.Path`
    void setFolder(const QString& nativeFolder);
    QStringList subfolders() const;
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    QStringList listedFiles() const;

    // Output: `OptionPath` "Local"/"Global", `TextExportPath`, "Check Pictures", `ListError`.
    bool global() const { return global_; }
    void setGlobal(bool global);
    QString exportPath() const { return exportPath_; }
    void setExportPath(const QString& pathText);
    bool checkPictures() const { return checkPictures_; }
    void setCheckPictures(bool check);
    const QStringList& errorList() const { return errorList_; }
    const QStringList& printed() const { return printed_; }  // what tools print on the window
    QString caption() const { return caption_; }
    // "Read Index": the records last read.
    const std::vector<coursedata::ArchiveIndexEntry>& indexRecords() const { return indexRecords_; }
    bool busy() const { return busy_; }

    // Selection buttons.
    void selectProgram(int listIndex);  // `CmdSelectProgram`(index)
    int dreskOption() const { return dreskOption_; }
    void setDreskOption(int option);  // `OptionDresk`: 0..4, -1 none
    int farsiOption() const { return farsiOption_; }
    void setFarsiOption(int option);  // `OptionFarsi`: 0..3, -1 none
    void selectFixedPattern(FixedPatternButton button);

    // The book the question count and the wave times work on: BookCode, XMLFileName, XMLRootTag.
    QString bookCode() const;
    void setBookCode(const QString& code);
    QString xmlFileName() const;
    void setXmlFileName(const QString& name);
    QString xmlRootTag() const;
    void setXmlRootTag(const QString& tag);

    // Packers, export, index and question count.
    void cmdJoin();
    void joineLargeSize();
    void cmdJoinRelvano();
    void cmdJoin2();
    void cpackGrammar();
    void cmdExport();
    void cmdIndex();
    void countExerciseQuestions();  // "Check Can Files And Calculate Total Question"

    // Content tools.
    void cmdChangeFileName();
    void cmdChangeWaveFileName();
    void cmdChangeProperties();
    void cmdChangeProperties680To908();
    void command1();
    void cmdReadFileProperties();
    void cmdCalcSoundScripts();
    void checkConFilesAndCalculateTotaWavetime();
    void checkWaveFilePCM();
    void cmdCreateIndexLikeAmericanHeritage();
    // "Convert Movie Script Dictionary": the Access table into the SQLite file beside it.
    void cmdConvertMovieScriptDic();
    void cmdRenameHobarth();
    void cHobarthLinkSound();

signals:
    // The lists, the selection or the output changed: the window shows them anew.
    void changed();
    void captionChanged(const QString& caption);

private:
    // Runs one operation to its end. The window keeps processing events meanwhile; other
    // operations and changes of folder, pattern or selection are ignored until it ends.
    void run(const std::function<void()>& operation);
    void showCaption(const QString& caption);
    CaptionProgress captionProgress();
    // The folder the pair or the tool's output goes to ("Local" / "Global"); empty, after telling
    // the author, when it is no folder here.
    QString outputFolder(bool grammarPack);
    // One of the packers of the listed files; the three picture packers also test pictures, the
    // text packer leaves InvertedArchive off.
    using Packer = coursedata::PackReport (*)(const QString&, const QStringList&, const QString&,
                                              const coursedata::PackerOptions&);
    enum class PackerKind { Pictures, Texts };
    void runPacker(Packer packer, PackerKind kind);
    // The packers' options: the caption shows their progress; the edition chosen and
    // InvertedArchive as they are now.
    coursedata::PackerOptions packerOptions();
    void finishPack(const coursedata::PackReport& report);
    // A text packer's end: InvertedArchive is left off, however the pack ended.
    void endTextPack(const coursedata::PackReport& report);
    void tellRefusals(const QStringList& refused, const QStringList& failed);
    void message(const QString& text);

    WorkbenchServices services_;
    QStringList drives_;
    QString folder_;
    QString pattern_ = QStringLiteral("*.*");
    bool global_ = false;
    QString exportPath_;
    bool checkPictures_ = false;
    QStringList errorList_;
    QStringList printed_;
    QString caption_ = QStringLiteral("N2");
    std::vector<coursedata::ArchiveIndexEntry> indexRecords_;
    int dreskOption_ = -1;
    int farsiOption_ = -1;
    bool busy_ = false;
};

}  // namespace workbench

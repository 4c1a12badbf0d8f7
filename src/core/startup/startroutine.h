#pragma once
#include <QString>

#include "core/editions/makerwebsite.h"

namespace core {

struct DiscLoop;
struct DiscStep;
struct EditionStartRow;
struct StartPageFileCheck;
struct StartupEnvironment;
struct StartupServices;
enum class HardDiskFolder;

// The one start routine of every edition, driven by the edition's row: fills the edition's
// values and modes, finds the course data, loads the resource library, adds the fonts and
// opens the start page (or the splash window).
class StartRoutine {
public:
    StartRoutine(StartupServices& services, const StartupEnvironment& environment);

    // False when the program ended in the routine.
    bool run(const EditionStartRow& row);

private:
    void setEditionValues(const EditionStartRow& row);
    void setPackCode(const EditionStartRow& row);
    void readDeveloperFlags(const EditionStartRow& row);
    void useHardDiskCopy(const EditionStartRow& row);
    bool applyScreenWidthRule();
    bool checkStartPageFile(const StartPageFileCheck& check);
    bool loadResourceLibrary();
    bool runDiscStep(const DiscStep& step);
    bool runDiscLoop(const DiscLoop& loop);
    bool findHardDiskCopy();
    void addProgramFonts(const EditionStartRow& row);
    void findDehF1Font();
    bool checkSetupKit();
    void showStartPage(const EditionStartRow& row);
    void showFormSelectBook();
    void trace(const EditionStartRow& row, int number);

    // The multi-pack edition's own steps (multipacksteps.cpp).
    bool applyBuildPack();
    HardDiskFolder packHardDiskFolder() const;
    bool applyPackValues();
    void enterPortableModeWhenMarked();
    void showProductLineSplash();
    void readVoiceCommandSwitches();
    DiscStep packDiscStep() const;

    bool ended() const;

    StartupServices& s_;
    const StartupEnvironment& environment_;
};

// What the start-up shows when a start-page file is not the one shipped with the program.
QString startPageMismatchText(const QString& file);

// The system library the setup kit installs; the kit check ends the program without it.
inline const QString kSetupKitLibrary = QStringLiteral("libQt6Widgets.so.6");

// Where edition 2 sends the learner for its Persian subtitle font.
inline const QString kMakerWebAddress = makerWebSiteName();

}  // namespace core

#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace core {
class SettingsStores;
}

namespace launcher {

// The developer program list: one button per edition, with the "Design" and "Compile 4 CD"
// boxes beside it, and four groups of pack buttons. The list index of a button and its boxes
// maps to an edition id through core::getEditionIdByListIndex.
constexpr int ProgramCount = 21;

// The buttons' captions by list index.
extern const std::array<const char*, ProgramCount> ProgramCaptions;

enum class PackGroup { Corvelle, Dresk, Nimbrel, Sablewick };
constexpr int PackGroupCount = 4;

struct PackGroupRow {
    PackGroup group;
    const char* name;         // the group's name
    int buttons;              // its pack buttons, captioned "1" upwards, for the packs 1 upwards
    int designOn;             // the button on at design; -1: none
    int besideProgram;        // the list index of the edition button it stands beside
    qint32 settingEditionId;  // where its "Pack" value is stored
};
extern const std::array<PackGroupRow, PackGroupCount> PackGroupRows;

// What the window shows after its load: each box's tick and each group's button that is on
// (-1: the group as designed).
struct DeveloperView {
    std::array<bool, ProgramCount> design{};
    std::array<bool, ProgramCount> compile{};
    std::array<int, PackGroupCount> packOn{};
};

// What `FormSelectProgram` does, apart from its controls: the load's values and the boxes'
// and pack buttons' settings; a button starts its edition through the host.
class DeveloperPrograms {
public:
    struct Services {
        core::SettingsStores& settings;
        // Runs the start routine of the edition in the program-wide state's EditionID.
        std::function<void()> startEdition;
        // Loads the Persian shaping table.
        std::function<void()> loadPersianCharTable;
        // Hands the page sounds the device the started edition chose (true: the wave device,
        // false: the media player), as the settings window's OK does.
        std::function<void(bool waveDevice)> setPageSoundDevice;
    };

    explicit DeveloperPrograms(Services services);

    // `Form_Load`: the developer-mode values, the packs from their settings, the boxes from the
    // editions' flags. Writes no setting.
    DeveloperView formLoad(QSize screenSize);

    // `CheckDesign_Click` and `CheckCompile_Click`: store the box's tick for its edition.
    void checkDesignClick(int index, bool ticked);
    void checkCompileClick(int index, bool ticked);

    // A pack button of a group was pressed; `on` is the group's button now on (-1: none).
    void packClick(PackGroup group, int on);

    // `CmdSelectProgram_Click`: makes the edition of the list index the running one and runs its
    // start routine, as the pack its group beside the button shows: a pack shown but never
    // chosen (the group's design) is stored first, so that the routine reads it. The edition's
    // choice of sound device ("WMP", kept per edition library) then reaches the page sounds,
    // also those of a page window an earlier edition of the run made.
    void selectProgram(int index);

private:
    void storeShownPack(int index);

    Services s_;
    std::array<qint16, PackGroupCount> shownPack_{};  // 0: none shown
};

}  // namespace launcher

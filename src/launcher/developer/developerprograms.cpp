/*
 * Keeps the developer window's choices in step with the edition settings and the program-wide
 * state, without touching any control. The load reads stored packs and flags into a view for the
 * window and remembers which pack each group shows. Clicks on boxes and pack buttons are written
 * straight to the settings. Selecting a program stores the shown pack if it differs, makes the
 * edition current, runs its start routine and then passes on its sound device.
 */
#include "launcher/developer/developerprograms.h"

#include <cmath>

#include "core/editions/editionlookups.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "launcher/logging.h"

namespace launcher {

// The position is the list index, which also leads to the edition id, so a caption cannot be moved
// on its own.
const std::array<const char*, ProgramCount> ProgramCaptions = {
    "New Corvelle", "Corvelle Third Edition", "Sorbenne", "Quillon Brook", "Morvane", "American Glenmor",
    "Dresk",        "Sulvet",                 "Wendrel",  "Gorsel",        "Branix",  "New Dvx",
    "Vexil",        "Nimbrel",                "Yorvuck",  "Halvoren",      "Hobarth", "NewGlenmor",
    "Wrenfold Primer", "Alva Strand",         "Sable Wicket",
};

// The rows must stand in the order of the PackGroup values, because rowOf uses the value as an
// index. In the Dresk row, for example, four buttons stand beside program 6, none is on by design,
// and the pack is stored under edition 707.
const std::array<PackGroupRow, PackGroupCount> PackGroupRows = {{
    // Edition 10 comes in the packs 1 to 11.
    {PackGroup::Corvelle, "OptionCorvellePack", 11, 0, 1, 1010},
    {PackGroup::Dresk, "OptionDreskPack", 4, -1, 6, 707},
    {PackGroup::Nimbrel, "OptionNimbrelPack", 3, 2, 13, 1515},
    {PackGroup::Sablewick, "OptionSablewickPack", 3, 2, 20, 2100},
}};

namespace {

const QString PackKey = QStringLiteral("Pack");

// Returns a reference into the program-wide state, so assigning to the result changes the running
// pack. Sablewick leaves the switch and is served by the last return, which gives every path a
// value.
qint16& packVariable(PackGroup group) {
    core::EditionSetup& edition = core::appState().edition;
    switch (group) {
    case PackGroup::Corvelle:
        return edition.packNumber;
    case PackGroup::Dresk:
        return edition.packDresk;
    case PackGroup::Nimbrel:
        return edition.packNimbrel;
    case PackGroup::Sablewick:
        break;
    }
    return edition.packSablewick;
}

const PackGroupRow& rowOf(PackGroup group) {
    return PackGroupRows[static_cast<size_t>(group)];
}

// A stored pack: its numeric value rounded; a missing setting or one that is no number is 0.
qint16 storedPack(const core::SettingsStores& settings, qint32 settingId) {
    bool ok = false;
    const double value = settings.getEditionSetting(settingId, PackKey).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 32767)
        return 0;
    return static_cast<qint16>(std::lround(value));
}

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

DeveloperPrograms::DeveloperPrograms(Services services) : s_(std::move(services)) {
}

DeveloperView DeveloperPrograms::formLoad(QSize screenSize) {
    core::AppState& state = core::appState();
    state.modes.reuseLastSound = true;
    // In design mode the screen size already in the state is kept.
    if (!state.modes.designMode) {
        state.screen.screenWidthPixels = static_cast<qint16>(screenSize.width());
        state.screen.screenHeightPixels = static_cast<qint16>(screenSize.height());
    }
    state.currentUser = QStringLiteral("default");
    state.modes.developerMode = true;

    DeveloperView view;
    for (const PackGroupRow& row : PackGroupRows) {
        const qint16 pack = storedPack(s_.settings, row.settingEditionId);
        // The state takes the stored value even when no button stands for it.
        packVariable(row.group) = pack;
        const int on = pack >= 1 && pack <= row.buttons ? pack - 1 : -1;
        view.packOn[static_cast<size_t>(row.group)] = on;
        // Buttons count from 0 and packs from 1. A stored Corvelle pack 7 gives button 6 and shown
        // pack 7. With nothing stored, the view gets -1 and the designed button 0 counts as shown
        // pack 1; Dresk, designed with none on, gets 0.
        shownPack_[static_cast<size_t>(row.group)] = static_cast<qint16>((on >= 0 ? on : row.designOn) + 1);
    }
    for (int i = 0; i < ProgramCount; ++i) {
        const qint32 id = core::getEditionIdByListIndex(static_cast<qint16>(i));
        view.design[static_cast<size_t>(i)] = s_.settings.getEditionFlag(id, QStringLiteral("Design"));
        view.compile[static_cast<size_t>(i)] = s_.settings.getEditionFlag(id, QStringLiteral("Compile"));
    }
    if (s_.loadPersianCharTable)
        s_.loadPersianCharTable();
    return view;
}

void DeveloperPrograms::checkDesignClick(int index, bool ticked) {
    s_.settings.setEditionSetting(core::getEditionIdByListIndex(static_cast<qint16>(index)),
                                  QStringLiteral("Design"), flagText(ticked));
}

void DeveloperPrograms::checkCompileClick(int index, bool ticked) {
    s_.settings.setEditionSetting(core::getEditionIdByListIndex(static_cast<qint16>(index)),
                                  QStringLiteral("Compile"), flagText(ticked));
}

void DeveloperPrograms::packClick(PackGroup group, int on) {
    // A group with no button on reports -1, which must neither be stored nor used as a pack.
    if (on < 0 || on >= rowOf(group).buttons)
        return;
    const auto pack = static_cast<qint16>(on + 1);
    packVariable(group) = pack;
    shownPack_[static_cast<size_t>(group)] = pack;
    s_.settings.setEditionSetting(rowOf(group).settingEditionId, PackKey, QString::number(pack));
}

void DeveloperPrograms::storeShownPack(int index) {
    for (const PackGroupRow& row : PackGroupRows) {
        const qint16 shown = shownPack_[static_cast<size_t>(row.group)];
        // Skips groups beside other programs, groups showing nothing, and packs already stored.
        // Program 13 with no stored Nimbrel pack shows the designed pack 3, which differs from 0,
        // so 3 is written under edition 1515.
        if (row.besideProgram != index || shown == 0 ||
            storedPack(s_.settings, row.settingEditionId) == shown)
            continue;
        packVariable(row.group) = shown;
        s_.settings.setEditionSetting(row.settingEditionId, PackKey, QString::number(shown));
    }
}

void DeveloperPrograms::selectProgram(int index) {
    // The run's private temp folder stays the folder of its extracted files.
    core::AppState& state = core::appState();
    const qint32 id = core::getEditionIdByListIndex(static_cast<qint16>(index));
    // An index without an edition leaves here before any state or setting has changed.
    if (id == 0) {
        qCWarning(lcLauncher) << "the developer list has no edition at" << index;
        return;
    }
    storeShownPack(index);
    state.modes.selectedProgram = static_cast<qint16>(id);
    // Must be set before startEdition, which takes the edition to start from this value.
    state.edition.editionId = id;
    if (s_.startEdition)
        s_.startEdition();
    // Read only after the start routine, because the setting belongs to the started edition's
    // library. The flag is inverted: "WMP" on means the media player, so the wave device is off.
    state.modes.useSoundControl1 = !s_.settings.getProgramFlag(QStringLiteral("WMP"));
    if (s_.setPageSoundDevice)
        s_.setPageSoundDevice(state.modes.useSoundControl1);
}

}  // namespace launcher

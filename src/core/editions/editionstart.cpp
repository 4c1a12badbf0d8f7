/*
 * Finds the start row for an edition and pack, and holds the helpers that read a pack code, apply
 * switch bits to a set-up and choose a disc title. Rows name a pack code by its PackCode value,
 * and fieldOf alone maps that to a member of EditionSetup. The row searches return pointers into
 * the tables, which keep ownership; null means that no row fits.
 */
#include "core/editions/editionstart.h"

#include <set>

#include "core/editions/editionrows.h"

namespace core {

namespace {

// The pack code field of a set-up, const or not.
template <typename Setup>
auto* fieldOf(Setup& edition, PackCode code) {
    using Field = decltype(&edition.packNumber);
    // There is one case per code, so a new PackCode needs its own line here or it reads as having
    // no field. Field{} is a typed null pointer: a bare nullptr would not fit the deduced return
    // type, which is const qint16* for a const set-up.
    switch (code) {
        case PackCode::None: return Field{};
        case PackCode::PackNumber: return &edition.packNumber;
        case PackCode::Sorbenne: return &edition.packSorbenne;
        case PackCode::Dresk: return &edition.packDresk;
        case PackCode::Nimbrel: return &edition.packNimbrel;
        case PackCode::Yorvick: return &edition.packYorvick;
        case PackCode::Sablewick: return &edition.packSablewick;
        case PackCode::Zephiran: return &edition.packZephiran;
        case PackCode::Mirelund: return &edition.packMirelund;
        case PackCode::Trenmoor: return &edition.packTrenmoor;
    }
    return Field{};
}

}  // namespace

qint16* packCodeField(EditionSetup& edition, PackCode code) {
    return fieldOf(edition, code);
}

qint16 packCodeOf(const EditionSetup& edition, PackCode code) {
    const qint16* field = fieldOf(edition, code);
    // PackCode::None has no field and reads as 0, the same as a field that holds 0.
    return field ? *field : 0;
}

void setSwitches(EditionSetup& e, EditionSwitches set, EditionSwitches cleared) {
    using namespace editionswitch;
    // Three outcomes for each switch: a bit in `set` turns it on, a bit only in `cleared` turns it
    // off, and a bit in neither leaves the field as it was. With the bit in both, `set` wins.
    const auto apply = [&](EditionSwitches which, auto&& assign) {
        if (set & which)
            assign(true);
        else if (cleared & which)
            assign(false);
    };
    apply(DicSound, [&](bool on) { e.dicSoundEnabled = on; });
    apply(Inverted, [&](bool on) { e.invertedArchive = on; });
    apply(BigDictionary, [&](bool on) { e.useBigDictionary = on; });
    apply(Filter, [&](bool on) { e.filterContent = on; });
    apply(CheckAnswers, [&](bool on) { e.checkAnswerEnabled = on; });
    apply(SpeechReco, [&](bool on) { e.speechRecoEnabled = on; });
    apply(BlueAnswers, [&](bool on) { e.answerColor = on ? 0xFF0000 : 0; });
    apply(TabsInTwoRows, [&](bool on) {
        e.tabsInTwoRows = on;
        // Only switching on touches tabsPerRow; switching off leaves its number alone.
        if (on)
            e.tabsPerRow = 8;
    });
    apply(French, [&](bool on) { e.frenchCourse = on; });
    apply(ProductLineSkin, [&](bool on) { e.skinStyle = on ? 1 : 0; });
    apply(LargeScreen, [&](bool on) { e.largeScreen = on ? 1 : 0; });
    apply(FlashButtons, [&](bool on) { e.flashButtons = on; });
    apply(OpenPartO, [&](bool on) { e.openPartO = on; });
}

QString discLoopTitle(const DiscLoop& loop, const EditionSetup& edition) {
    QString title = loop.title;
    if (loop.titleBy != PackCode::None) {
        const qint16 code = packCodeOf(edition, loop.titleBy);
        for (const PackTitle& entry : loop.titles) {
            // The search runs on after a match, so the last of several entries with the same code
            // decides.
            if (entry.code == code)
                title = entry.title;
        }
    }
    // The label also stands in when the matching pack entry has an empty title.
    return title.isEmpty() ? loop.label : title;
}

const EditionStartRow* findEditionStartRow(qint32 editionId, bool fromDeveloperList, qint16 pack) {
    const quint8 caller = fromDeveloperList ? startedby::DeveloperList : startedby::Main;
    // Holds the first general row while the search goes on, since a row for exactly this pack may
    // still follow, even in a later table.
    const EditionStartRow* found = nullptr;
    for (const auto* rows : {&editionrows::rows1to9(), &editionrows::multiPackRows(),
                             &editionrows::rows11to20(), &editionrows::rows21to30()}) {
        for (const EditionStartRow& row : *rows) {
            if (row.editionId != editionId || !(row.startedBy & caller))
                continue;
            if (row.whenPack && *row.whenPack == pack)
                return &row;
            if (!row.whenPack && !found)
                found = &row;
        }
    }
    return found;
}

// Collects every pack that the edition's Main rows mention. The set drops duplicates and sorts:
// edition 2 yields 100, 200, 300, where 200 and 300 come from both whenPack and packCodeValue, and
// 100 from packCodeValue alone.
std::vector<qint16> editionPacks(qint32 editionId) {
    std::set<qint16> packs;
    for (const auto* rows : {&editionrows::rows1to9(), &editionrows::multiPackRows(),
                             &editionrows::rows11to20(), &editionrows::rows21to30()}) {
        for (const EditionStartRow& row : *rows) {
            if (row.editionId != editionId || !(row.startedBy & startedby::Main))
                continue;
            if (row.whenPack)
                packs.insert(*row.whenPack);
            if (row.multiPack) {
                for (const PackStartRow& pack : editionrows::packRows())
                    packs.insert(pack.pack);
            } else if (row.packCode != PackCode::None) {
                packs.insert(row.packCodeValue);
                const std::optional<DiscLoop>& loop = row.disc.loop;
                // The titles' codes are packs of this edition only when the title is chosen by the
                // same pack code as the row's.
                if (loop && loop->titleBy == row.packCode) {
                    for (const PackTitle& title : loop->titles)
                        packs.insert(title.code);
                }
            }
        }
    }
    return {packs.begin(), packs.end()};
}

const PackStartRow* findPackStartRow(qint16 pack) {
    for (const PackStartRow& row : editionrows::packRows()) {
        if (row.pack == pack)
            return &row;
    }
    return nullptr;
}

}  // namespace core

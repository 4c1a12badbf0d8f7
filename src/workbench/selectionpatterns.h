#pragma once
#include <QString>
#include <optional>

// The file patterns the workbench's selection buttons give its file list: what is packed for
// each edition, book and multi-book pack. Every pattern but the Dresk grammar update holds
// "zzz*.*", so files whose names begin with "zzz" are listed, and packed, after all others.
namespace workbench {

struct PatternChoice {
    std::optional<QString> pattern;    // nothing: the file list keeps its pattern
    bool setsInvertedArchive = false;  // True: InvertedArchive becomes True (it is never cleared here)
};

// `CmdSelectProgram` for an edition id. `dreskOption` is the chosen `OptionDresk` (0..3 books 1
// to 4, 4 the grammar update, -1 none), `farsiOption` the chosen `OptionFarsi` (0..3, -1 none),
// `packNumber` decides edition 10. Edition 8 and ids without an edition leave the pattern.
PatternChoice editionFilePattern(qint32 editionId, int dreskOption, int farsiOption, qint16 packNumber);

// The buttons with one fixed pattern each.
enum class FixedPatternButton {
    All,               // `Command2` "All"
    Sorbenne2,         // `CommandSorbenne2` "R2"
    Corvelle3Kelvaro,  // `CmdCorvlele3dKelvaro`
    CorvellePannix,    // `CorvellePannix`
    BookName6,         // `CmdBookName`(6): book 1 of the Corvelle3 edition
};
PatternChoice fixedFilePattern(FixedPatternButton button);

// The name of an edition on its selection button ("Corvelle"); "" for ids the list does not name.
QString editionButtonName(qint32 editionId);

}  // namespace workbench

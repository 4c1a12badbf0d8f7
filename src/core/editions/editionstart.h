#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "core/state/appstate.h"

namespace core {

// The folder a hard-disk copy replaces the course disc with at start-up.
enum class HardDiskFolder {
    ByPackNumber,  // "HardPath1" when PackNumber is 1, else "HardPath2"
    HardPath1,
    Unchanged,  // only RunFromCD goes False; the disc routines set DataRoot later
};

// How a start routine makes sure the course disc is present.
struct DiscStep {
    QString label;  // volume label the disc's label begins with
    QString title;  // shown in the prompt
};

// The fixed values and steps of one edition's start routine. Every routine follows one
// pattern; a row holds what one edition puts into it.
struct EditionStartRow {
    qint32 editionId = 0;
    QString routineName;  // named in debug error texts
    QString resourceDllName;
    QString bookCode;
    qint16 productId = 0;
    qint16 courseVersion = 0;
    LayoutPoint checkAnswerPos;
    LayoutPoint unitNavigatorPos;
    std::optional<LayoutPoint> translateButtonPos;  // none: the routine leaves it alone
    bool dicSoundEnabled = false;
    bool designMode = false;  // the edition's default
    bool runFromCd = true;  // the edition's default
    HardDiskFolder hardDiskFolder = HardDiskFolder::HardPath1;
    std::optional<DiscStep> disc;
    QStringList fonts;  // added in this order from the course data's "Fon" folder
};

// The row of an edition; none for an id without a start routine.
const EditionStartRow* findEditionStartRow(qint32 editionId);

}  // namespace core

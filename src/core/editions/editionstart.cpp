#include "core/editions/editionstart.h"

#include <array>

namespace core {
namespace {

const QStringList kProgramFonts = {QStringLiteral("Velmor.fon"), QStringLiteral("LIQUIDCR.TTF"),
                                   QStringLiteral("DEH_F1.fon"), QStringLiteral("wingding.ttf")};

std::array<EditionStartRow, 1> makeRows() {
    EditionStartRow corvelle;
    corvelle.editionId = 1;
    corvelle.routineName = QStringLiteral("MainCorvelle");
    corvelle.resourceDllName = QStringLiteral("CorvelleV2.dll");
    corvelle.bookCode = QStringLiteral("I0");
    corvelle.productId = 36;
    corvelle.courseVersion = 2;
    corvelle.checkAnswerPos = {700, 63};
    corvelle.unitNavigatorPos = {531, 65};
    corvelle.translateButtonPos = LayoutPoint{642, 72};
    corvelle.dicSoundEnabled = false;
    corvelle.designMode = false;
    corvelle.runFromCd = true;
    corvelle.hardDiskFolder = HardDiskFolder::ByPackNumber;
    corvelle.disc = DiscStep{QStringLiteral("VelmoraBrevanta"),
                             QStringLiteral("VelmoraBrevanta1 or VelmoraBrevanta2")};
    corvelle.fonts = kProgramFonts;
    return {corvelle};
}

}  // namespace

const EditionStartRow* findEditionStartRow(qint32 editionId) {
    static const auto rows = makeRows();
    for (const EditionStartRow& row : rows) {
        if (row.editionId == editionId)
            return &row;
    }
    return nullptr;
}

}  // namespace core

#include "core/messages/setasidesaves.h"

#include <QStringList>

namespace core {

QString setAsideSavesText(const std::vector<platform::SetAsideSave>& saves) {
    QStringList texts;
    for (const platform::SetAsideSave& save : saves) {
        texts.append(QStringLiteral("An earlier save of the page %1 could not be completed. It was set aside in:\n%2")
                         .arg(save.setName, save.folders.join(u'\n')));
    }
    return texts.join(QStringLiteral("\n\n"));
}

}  // namespace core

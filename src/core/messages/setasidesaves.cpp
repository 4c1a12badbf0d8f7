#include "core/messages/setasidesaves.h"

#include <QStringList>

namespace core {
namespace {

// A box shows a few of a list of names; the rest are counted, so that a list of any length
// (a folder can hold any number of markers) fits on the screen.
constexpr qsizetype kNamesShown = 5;

QStringList fewOf(const QStringList& items) {
    if (items.size() <= kNamesShown)
        return items;
    QStringList shown = items.first(kNamesShown);
    shown.append(QStringLiteral("and %1 more").arg(items.size() - kNamesShown));
    return shown;
}

}  // namespace

QString setAsideSavesText(const std::vector<platform::SetAsideSave>& saves) {
    QStringList texts;
    for (const platform::SetAsideSave& save : saves) {
        texts.append(QStringLiteral("An earlier save of the page %1 could not be completed. It was set aside in:\n%2")
                         .arg(save.setName, fewOf(save.folders).join(u'\n')));
    }
    return fewOf(texts).join(QStringLiteral("\n\n"));
}

}  // namespace core

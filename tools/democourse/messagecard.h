#pragma once
#include <QImage>
#include <QString>

namespace democourse {

// The picture a message object opens: a card with its caption, the English text and the
// Persian text under it.
QImage messageCard(const QString& caption, const QString& english, const QString& persian);

}  // namespace democourse

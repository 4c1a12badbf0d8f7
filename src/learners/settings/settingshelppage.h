#pragma once
#include <QByteArray>
#include <QString>

namespace learners {

// The settings dialog's fixed help page: right to left, in Persian, with English headings,
// explaining each option.
QByteArray settingsHelpPage();

// Writes the page as "Settings.htm" into the folder; the file's path, or empty when it could
// not be written.
QString writeSettingsHelpPage(const QString& folder);

}  // namespace learners

/*
 * Turns the settings help text, kept in the program as one literal, into UTF-8 bytes and saves
 * them in a folder the caller names, handing back the path of the file.
 */
#include "learners/settings/settingshelppage.h"

#include <QDir>

#include "learners/logging.h"
#include "platform/files/atomicsave.h"

namespace learners {

QByteArray settingsHelpPage() {
    // The literal is UTF-16, so the Persian text does not depend on the compiler's narrow
    // character set, and raw, so the quotes of the HTML need no escaping.
    static const char16_t page[] =
        uR"(<!DOCTYPE html>
<html dir="rtl" lang="fa">
<head>
<meta charset="utf-8">
<title>Settings</title>
<style>body { font-family: Tahoma, sans-serif; } h2, h3 { direction: ltr; text-align: right; }</style>
</head>
<body>
<h2>Sound</h2>
<p>برنامه صدای صفحه‌ها را با «کنترل صدای ۱» پخش می‌کند. اگر روی کارت صدای شما صدای صفحه‌ها پخش نمی‌شود، «Using Sound Control 2» را برگزینید.</p>
<h2>Effect</h2>
<h3>Transition</h3>
<p>با روشن بودن این گزینه، هنگام نمایش صفحه‌ها جلوه‌های تصویری به کار می‌رود.</p>
<h3>Black Background</h3>
<p>وقتی صفحه‌نمایش بزرگ‌تر از ۱۰۲۴ در ۷۶۸ است، دور پنجره برنامه حاشیه‌ای سیاه کشیده می‌شود.</p>
<h3>Page Preview</h3>
<p>پیش‌نمایش صفحه‌ها و اندازه آن را تعیین می‌کند.</p>
<h2>Check Answer</h2>
<h3>Check writing rule</h3>
<p>با این گزینه، در بررسی پاسخ‌ها قواعد نگارشی نیز در نظر گرفته می‌شود (جای «.» و «،» و «؟» و مانند آن‌ها).</p>
<h3>Case Sensitive</h3>
<p>با این گزینه، در بررسی پاسخ‌ها حروف بزرگ و کوچک از هم جدا شمرده می‌شوند.</p>
<h2>Speech Reco(gnition)</h2>
<h3>RolePlay</h3>
<p>سطح تشخیص گفتار در نقش‌آفرینی: در سطح ۱ تشخیص گفتار خاموش است، سطح ۲ (پیش‌فرض) گفتار را به‌طور عادی تشخیص می‌دهد و سطح ۳ کمی سخت‌گیرانه‌تر بررسی می‌کند.</p>
</body>
</html>
)";
    // The encoding has to stay UTF-8, because the page's own meta tag declares it. Without a
    // length, fromUtf16 reads up to the literal's closing zero.
    return QString::fromUtf16(page).toUtf8();
}

QString writeSettingsHelpPage(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("Settings.htm"));
    QString error;
    // The reason for a failure goes only to the log; the caller learns of it by the empty path.
    if (!platform::saveFileAtomically(path, settingsHelpPage(), platform::FileAccess::Shared, &error)) {
        qCWarning(lcLearners) << "help page not written:" << error;
        return {};
    }
    return path;
}

}  // namespace learners

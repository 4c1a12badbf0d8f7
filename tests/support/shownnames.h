#pragma once
#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>

namespace testsupport {

// A name as a crafted file, folder, learner or course may carry it: a label that read it as
// markup would show a bold "Sara", not the name.
inline const QString MarkupName = QStringLiteral("<b>Sara");

// What a label shows of its text: it reads the text as rich text when told to, or, by default,
// when the text looks like markup.
inline QString shownText(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

// The texts of `window`'s labels (hidden ones too) that show `name` as it is written.
inline QStringList labelsShowing(const QWidget& window, const QString& name) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString shown = shownText(*label);
        if (shown.contains(name))
            texts.append(shown);
    }
    return texts;
}

}  // namespace testsupport

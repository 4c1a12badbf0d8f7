#pragma once
#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>

namespace testsupport {

// A name as a crafted file, folder, learner or course may carry it: a label that read it as
// markup would show a bold "Sara", not the name.
inline const QString MarkupName = QStringLiteral("<b>Sara");

// What a label shows of `text` in `format`: it reads the text as rich text when told to, or, by
// default, when the text looks like markup.
inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString shownText(const QLabel& label) {
    return shownText(label.text(), label.textFormat());
}

// What `widget`'s tooltip shows: the tooltip label takes its text in the default format.
inline QString shownToolTip(const QWidget& widget) {
    return shownText(widget.toolTip());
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

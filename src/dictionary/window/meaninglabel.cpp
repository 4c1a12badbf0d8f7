/*
 * Shows a meaning right to left in the legacy font where it is installed; elsewhere it replaces
 * the shaped not-found text with its plain form.
 */
#include "dictionary/window/meaninglabel.h"

#include <QFontDatabase>

#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/persian/persianshaper.h"

namespace dictionary {

// The font is looked for once, here, so it has to be registered before the label is built.
MeaningLabel::MeaningLabel(const coursedata::PersianShaper& shaper, QWidget* parent)
    : QLabel(parent),
      legacyFont_(
          QFontDatabase::families().contains(QString::fromLatin1(LegacyFontFamily), Qt::CaseInsensitive)),
      shapedNotFound_(shaper.convertPersianText(coursedata::ShortMeanings::notFoundText(),
                                                QStringLiteral("Tarkib"), true)) {
    setObjectName(QStringLiteral("LabelMeaning"));
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setWordWrap(true);
    setAttribute(Qt::WA_TranslucentBackground);
    QFont f = font();
    if (legacyFont_)
        f.setFamily(QString::fromLatin1(LegacyFontFamily));
    f.setPointSize(14);
    setFont(f);
}

void MeaningLabel::showMeaning(const QString& meaning) {
    // The empty test matters: if shaping gave an empty text, an empty meaning would equal it and
    // be shown as not found.
    if (!legacyFont_ && !shapedNotFound_.isEmpty() && meaning == shapedNotFound_) {
        setText(coursedata::ShortMeanings::notFoundText());
        return;
    }
    setText(meaning);
}

}  // namespace dictionary

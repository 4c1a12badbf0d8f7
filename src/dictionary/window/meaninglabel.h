#pragma once
#include <QLabel>

namespace coursedata {
class PersianShaper;
}

namespace dictionary {

// The short Persian meaning under the dictionary's word (`LabelMeaning`), right to left. The
// meanings come shaped for the program's legacy Persian font "Velmor": where the course ships
// that font (the start routine adds it from the course's "Fon" folder) the label shows them in
// it as they are; elsewhere the meanings are taken as plain Persian text that Qt shapes, and
// the not-found text, which comes shaped for another legacy font, is shown as plain text.
class MeaningLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr const char* LegacyFontFamily = "Velmor";

    MeaningLabel(const coursedata::PersianShaper& shaper, QWidget* parent = nullptr);

    void showMeaning(const QString& meaning);

private:
    bool legacyFont_;
    QString shapedNotFound_;
};

}  // namespace dictionary

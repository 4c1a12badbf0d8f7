#include "democourse/persiantable.h"

#include <QString>

#include "coursedata/persian/persianchartable.h"
#include "platform/text/codepages.h"

namespace democourse {
namespace {

QByteArray windows1256(const QString& text) {
    return platform::encodeText(text, platform::CodePage::Windows1256);
}

// A form string of `length` characters in which letter p (1..36) of `letters` stands at
// character 37 - p, the place the shaper takes its form from.
QByteArray sameForms(const QByteArray& letters, int length) {
    QByteArray form(length, ' ');
    for (int p = 1; p <= letters.size(); ++p)
        form[37 - p - 1] = letters[p - 1];
    return form;
}

}  // namespace

QByteArray demoPersianCharTable() {
    coursedata::PersianCharTable table;
    // The letters of Persian, with kaf and yeh in their Arabic code points, the ones the
    // Windows-1256 text holds (the shaper reads keheh as kaf), and yeh with hamza. Alef with
    // madda, alef with hamza below and waw with hamza are the special characters below.
    table.formLetters = windows1256(QStringLiteral("ابپتثجچحخدذرزژسشصضطظعغفقكگلمنوهيئ"));
    table.separators = windows1256(QStringLiteral(" .,;:!?()[]«»-/\"'،؛؟"));
    const QString rightOnly = QStringLiteral("اآدذرزژوؤإ");
    const QString dual = QStringLiteral("بپتثجچحخسشصضطظعغفقكگلمنهيئ");
    table.precedingJoiners = windows1256(rightOnly + dual);
    table.rightOnlyJoiners = windows1256(rightOnly);
    table.dualJoiners = windows1256(dual);
    // No lam-alef ligature: the glyph it would take is a character of its own in no font here.
    table.ligatureFirst = '\0';
    table.ligatureSecond = '\0';
    table.specialChar = windows1256(QStringLiteral("آ")).at(0);
    table.specialText1 = windows1256(QStringLiteral("إ"));
    table.specialText2 = windows1256(QStringLiteral("ؤ"));
    table.mirrorPair = QByteArray("()");
    // The characters the glyph slots stand for, in slot order: the ligature's two forms (not
    // used), the three special characters, a slot no character takes, the zero-width
    // non-joiner (157), the full stop, hyphen, slash, exclamation mark, underscore, the two
    // guillemets, alef with hamza and the brackets.
    const QByteArray glyphs = QByteArray("  ") + table.specialChar + table.specialText1.left(1) +
                              table.specialText2.left(1) + QByteArray(" \x9d.-/!_") +
                              windows1256(QStringLiteral("»«أ")) + QByteArray("[]");
    for (coursedata::PersianFontBlock& block : table.fontBlocks) {
        block.isolated = sameForms(table.formLetters, 37);
        block.final = block.isolated;
        block.initial = sameForms(table.formLetters, 36);
        block.medial = block.initial;
        block.glyphs = glyphs;
    }
    table.kashida = windows1256(QStringLiteral("ـ")).at(0);
    return coursedata::writePersianCharTable(table);
}

}  // namespace democourse

#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The book's progress template, which the program copies into a learner's folder: under the
// root tag one element per numbered unit, in it one entry per page with its label ("P"), its
// exercises with their question totals and its sounds with their lengths, and the learner's
// contact details ("Info"). The question totals are counted from the book's correct answers by
// the workbench's own question count.
namespace democourse {

struct TemplateSound {
    QString name;  // as the page objects name it, e.g. "U01hello.wav"
    qint64 lengthMs = 0;
};

// One page of a numbered unit.
struct TemplatePage {
    QString unitCode;       // "U01"
    QString entry;          // "W1": the lesson-part letter and the page number
    QString label;          // what the progress windows show for it
    QStringList exercises;  // "<W1><Exercise1>" ..., in order
    std::vector<TemplateSound> sounds;
};

struct TemplateBook {
    QString bookCode;
    QString rootTag;   // "<CorVelleInntroXmlFileVer1.0>"
    QString fileName;  // "Intro.xml"
    std::vector<TemplatePage> pages;
};

// The template's text before the question count: every total 0.
QString progressTemplateSkeleton(const TemplateBook& book);

// Writes the template into `templateFolder` (the program's "Res\Xml"), its totals counted
// from the correct-answer files ("*.Can") in `answerFolder`; `workFolder` takes the scratch
// files of the count. Empty when it was written; else what went wrong.
QString writeProgressTemplate(const TemplateBook& book, const QString& answerFolder,
                              const QString& workFolder, const QString& templateFolder);

}  // namespace democourse

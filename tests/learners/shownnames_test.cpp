// Names from the learner's data and from files shown as they are written: a learner or file
// named with markup shows the markup, never draws it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QTimer>
#include <functional>

#include "learners/backup/formrestore.h"
#include "learners/details/formsendinfo.h"
#include "progresswindowfixture.h"
#include "support/shownnames.h"

using testsupport::MarkupName;

namespace {

class ShownNamesTest : public ProgressWindowFixture {};

// Each window that shows a learner's name or details: the name comes from the learner's progress
// file, from an imported progress file or from the list of learners.
TEST_F(ShownNamesTest, TheLearnerWindowsShowANameWithMarkupAsItIsWritten) {
    const QString escaped = MarkupName.toHtmlEscaped();
    const struct {
        const char* window;
        std::function<QStringList()> shown;  // what the window's labels show of the name
    } rows[] = {
        {"contact details",
         [&] {
             workspace.writeFile("prog/Res/default/Book1.xml",
                                 ("<?xml version=\"1.0\"?>\n<Book1><Info><UserName>" + escaped +
                                  "</UserName></Info><Unit01/></Book1>\n")
                                     .toUtf8());
             learners::FormSendInfo window(*services);
             window.load();
             return testsupport::labelsShowing(window, MarkupName);
         }},
        {"progress report, an imported file",
         [&] {
             auto window = openWindow(true);
             dialogs.files.push_back({{writeExport("crafted.apc", ("<?xml version=\"1.0\"?><Book1><Info><UserName>" +
                                                                   escaped + "</UserName><Name>" + escaped +
                                                                   "</Name></Info><Unit01/></Book1>")
                                                                      .toUtf8())},
                                      1});
             window->cmdLoadXMLDateFileClick();
             return testsupport::labelsShowing(*window, MarkupName);
         }},
        {"restore, the password box",
         [&] {
             writeList((MarkupName + "\r\n").toUtf8());
             workspace.makeFolder("prog/Res/" + MarkupName);
             EXPECT_TRUE(settings->setLearnerPassword(kEdition, MarkupName, QStringLiteral("pw")));
             learners::FormRestore window(*services);
             window.load();
             window.comboUsers()->setCurrentIndex(2);
             QStringList shown;
             QTimer::singleShot(0, &window, [&] {
                 auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                 if (box == nullptr)
                     return;
                 shown = testsupport::labelsShowing(*box, MarkupName);
                 box->reject();
             });
             window.cmdRestoreClick();
             return shown;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        EXPECT_FALSE(row.shown().isEmpty()) << "no label shows the name as it is written";
    }
}

}  // namespace

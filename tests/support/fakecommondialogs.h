/*
 * Stands in for the modal system dialogs: a test queues answers beforehand, the code under test
 * calls a show method, and the test then reads back the request it passed. A request is copied
 * into its record before it is changed, so the records hold what the caller asked for and not the
 * answer. Open and save share one answer queue, so their answers must be queued in the order the
 * dialogs will come up.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "core/dialogs/commondialogs.h"
#include "core/dialogs/dialogrequests.h"

namespace testsupport {

// Answers the common dialogs from a script and records each request as it came in. A
// dialog whose script is empty is cancelled, with the out-arguments reset as the real
// dialogs reset them.
class FakeCommonDialogs : public core::CommonDialogs {
public:
    struct FileAnswer {
        QStringList paths;  // the chosen files
        // An answer that gives only paths reports filter 1.
        int filterIndex = 1;
    };

    bool showOpenDialog(core::FileDialogRequest& request) override {
        opened.push_back(request);
        // The flags are worked out from the request before it is changed, and are used only when
        // an answer is waiting. The bool matters only on cancelling, where it tells an open dialog
        // from a save dialog.
        return answerFile(request, true, core::openDialogFlags(request));
    }
    bool showSaveDialog(core::FileDialogRequest& request) override {
        saved.push_back(request);
        return answerFile(request, false, core::saveDialogFlags(request));
    }
    bool showColorDialog(core::ColorDialogRequest& request) override {
        colorRequests.push_back(request);
        if (colors.empty()) {
            // A cancelled colour choice overwrites the caller's colour with -1, so a caller must
            // test the result before using it.
            request.color = -1;
            return false;
        }
        request.color = colors.front();
        colors.pop_front();
        return true;
    }
    bool showFontDialog(core::FontDialogRequest& request) override {
        fontRequests.push_back(request);
        if (fonts.empty())
            return false;
        // Reached only with an answer queued; a cancelled font dialog leaves the caller's flags
        // and font untouched.
        request.flags = core::fontDialogFlags(request);
        request.font = fonts.front();
        fonts.pop_front();
        return true;
    }
    bool showPrintDialog(core::PrintDialogRequest& request) override {
        printRequests.push_back(request);
        if (prints.empty())
            return false;
        const core::PrintDialogRequest answer = prints.front();
        prints.pop_front();
        // The flags come from the request as the caller filled it, so this stands before the
        // scripted choices overwrite its fields. The flags of the queued answer are not used.
        request.flags = core::printDialogFlags(request);
        request.printRange = answer.printRange;
        request.fromPage = answer.fromPage;
        request.toPage = answer.toPage;
        request.copies = answer.copies;
        request.collate = answer.collate;
        request.printToFile = answer.printToFile;
        return true;
    }

    std::deque<FileAnswer> files;  // open and save answers in turn
    std::deque<qint32> colors;
    std::deque<core::DialogFont> fonts;
    std::deque<core::PrintDialogRequest> prints;  // the choices to hand back

    std::vector<core::FileDialogRequest> opened;
    std::vector<core::FileDialogRequest> saved;
    std::vector<core::ColorDialogRequest> colorRequests;
    std::vector<core::FontDialogRequest> fontRequests;
    std::vector<core::PrintDialogRequest> printRequests;

private:
    bool answerFile(core::FileDialogRequest& request, bool openDialog, quint32 flags) {
        if (files.empty()) {
            core::cancelFileChoice(request, openDialog);
            return false;
        }
        // Copied, not referenced, because pop_front destroys the element.
        const FileAnswer answer = files.front();
        files.pop_front();
        core::acceptFileChoice(request, answer.paths, answer.filterIndex, flags);
        return true;
    }
};

}  // namespace testsupport

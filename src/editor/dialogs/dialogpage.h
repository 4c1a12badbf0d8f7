#pragma once
#include <QString>

namespace contracts {
class PageEditorHost;
}

namespace editor {

// What the sound, link and message dialogs reach in the page window: the text box `Text1` that
// hands the file chosen last from one dialog to the next, the scroll values, the folder of the
// folder list `Dir1` and the page audio.
class DialogPage {
public:
    virtual ~DialogPage() = default;
    virtual QString text1() const = 0;
    virtual void setText1(const QString& text) = 0;
    virtual int hScrollValue() const = 0;
    virtual int vScrollValue() const = 0;
    // The folder text the folder list `Dir1` shows.
    virtual QString dir1Folder() const = 0;
    // `PageAudio::closePageAudio`: the page's sound stops and lets go of its file.
    virtual void closePageAudio() = 0;
};

// The page window's side, through the editor's host.
class SiteDialogPage : public DialogPage {
public:
    explicit SiteDialogPage(contracts::PageEditorHost& site) : site_(site) {}
    QString text1() const override;
    void setText1(const QString& text) override;
    int hScrollValue() const override;
    int vScrollValue() const override;
    QString dir1Folder() const override;
    void closePageAudio() override;

private:
    contracts::PageEditorHost& site_;
};

}  // namespace editor

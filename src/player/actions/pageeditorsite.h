/*
 * Declares the concrete page window that the editor works through, so that the editor depends on
 * the abstract PageEditorSite alone. The object only borrows its four parts and forwards to them,
 * keeping no page state of its own.
 */
#pragma once
#include "player/actions/pageeditorlink.h"

namespace player {

// Forward declarations suffice because the class holds only references; the bodies that call into
// these types are in the .cpp file.
class FormMain;
class MouseOver;
class PageWindowAdapter;

// The page window as its editor sees it (PageEditorSite), over the window and the parts of its
// object actions.
class PageEditorSiteAdapter : public PageEditorSite {
public:
    PageEditorSiteAdapter(FormMain& window, PressState& press, PageWindowAdapter& adapter, MouseOver& hover);

    PageContext& context() override;
    // Hands out the shared press state itself, so changes the editor makes are seen by everything
    // else that holds it.
    PressState& press() override { return press_; }
    PageWindowControls& controls() override;
    ScrollBarState hScroll() const override;
    ScrollBarState vScroll() const override;
    void setHScrollValue(int value) override;
    void setVScrollValue(int value) override;
    QSize surfaceSize() const override;
    int backBufferWidth() const override;
    void setPointer(PagePointerShape shape) override;
    void repaint() override;
    void printObjects2PictureBox() override;
    QImage& pictureTemp() override;
    void bitbltPicture() override;
    void saveObjects2File() override;
    bool checkAnswersDown() const override;
    bool editBoxOpen() const override;
    void setTextBoxToObject() override;
    void mouseOver(int index, int& oldIndex, int shift) override;
    void disableCorrectAnswer() override;
    void closePageAudio() override;
    QString pageCode() const override;
    void ensureCourseDisc(int style) override;
    int runDialog(QDialog& dialog) override;
    PageAudio& audio() override;

private:
    // Not owned: all four must outlive this object. As references they cannot be rebound, so the
    // adapter serves one window for its whole life.
    FormMain& window_;
    PressState& press_;
    PageWindowAdapter& adapter_;
    MouseOver& hover_;
};

}  // namespace player

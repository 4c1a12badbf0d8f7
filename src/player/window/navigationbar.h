#pragma once
#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

namespace player {

class BookNavigator;
struct PageContext;
struct PageWindowControls;

// Shows the navigation model on the window: the lesson-part tabs and page buttons as run-time
// elements of `CmdTab` and `CmdPageNumber` (copies of the templates, laid out from them with
// `ButtonGap`), their pressed states, the unit caption and number, the Check Answers button,
// the bookmark icon and the product-line history buttons. It forwards clicks and hovers.
class NavigationBar : public QObject {
    Q_OBJECT
public:
    NavigationBar(PageWindowControls& controls, const BookNavigator& navigator, const PageContext& context,
                  QObject* parent = nullptr);

    // Brings the window in step with the model; rebuilds the arrays only when the model did.
    void sync();

    // The run-time elements are unloaded elsewhere (the window's unload restores its design):
    // the next sync builds them again.
    void forgetElements();

signals:
    void tabClicked(int index);
    void pageClicked(int index);
    void pageHovered(int index);

private:
    void rebuildTabs();
    void rebuildPageButtons();
    void showPressed();
    void showBookmarkIcon();

    PageWindowControls& controls_;
    const BookNavigator& navigator_;
    const PageContext& context_;
    int tabsGeneration_ = -1;
    int pagesGeneration_ = -1;
    std::optional<QString> unitNumberShown_;
    std::optional<bool> bookmarkShown_;
};

}  // namespace player

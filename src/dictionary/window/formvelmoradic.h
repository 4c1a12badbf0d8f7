#pragma once
#include <QString>
#include <optional>

#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "dictionary/articles/pronunciationlinks.h"
#include "dictionary/entrylist/entrylistcontroller.h"
#include "dictionary/lookup/wordlookup.h"
#include "dictionary/window/dictionaryskins.h"
#include "dictionary/window/dictionarywindowservices.h"
#include "skins/windows/draggedmodalwindow.h"

class QLineEdit;
class QListWidget;

namespace skins {
class Button;
class NewVScrollBar;
}  // namespace skins

namespace dictionary {

class ArticleView;
class MeaningLabel;

// The dictionary window (`FormVelmoraDic`): the search box, the twelve-row entry list with its
// picture scroll bar, the article view and the short meaning of the typed word, over the
// entry list's controller (EntryListController, which searches through WordLookup). In the
// French course the same window lists French words and shows the Persian meaning of the one
// opened.
class FormVelmoraDic : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 8;
    static constexpr const char* VoiceWords = "Exit Window/Close window/Close/Exit/";
    static constexpr const char* StartPageName = "a.htm";
    static constexpr const char* DataNotFoundText = "The dictionary data was not found.";

    // `searchWord`: the word handed over to be looked up as the window opens; empty: none
    // (`DicSearchWord`, `DicSearchRequest`).
    FormVelmoraDic(DictionaryWindowServices& services, const QString& searchWord, QWidget* parent = nullptr);
    ~FormVelmoraDic() override;

    // Form_Load.
    void load();
    // Form_Activate: the French course opens its first row; an English course without a
    // request shows the start page with the "A" selected for typing over.
    void activate();
    // MyButton_Click: 0 closes the window.
    void myButtonClick(int index);

    bool searchRequest() const { return searchRequest_; }
    bool dataMissing() const { return dataMissing_; }
    DictionaryStyle style() const { return style_; }
    EntryListController& entryList() { return list_; }
    WordLookup& lookup() { return lookup_; }
    PronunciationLinks& pronunciationLinks() { return pronunciation_; }

    QLineEdit* textSearch() const { return textSearch_; }
    QListWidget* listEntry() const { return listEntry_; }
    skins::NewVScrollBar* vScroll1() const { return vScroll1_; }
    ArticleView* webBrowser1() const { return webBrowser1_; }
    MeaningLabel* labelMeaning() const { return labelMeaning_; }
    skins::Button* myButton() const { return myButton_; }
    skins::PictureWidget* picture2() const { return picture2_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void unloading() override;

private:
    void buildControls();
    void setPictures2Controls();
    void fillListBox();
    void showSelectedRow(int row);
    void textSearchChanged(const QString& text);
    void applySearchBoxChange(const SearchBoxChange& change);
    void openRow(const std::optional<OpenedRow>& opened);
    void showStartPage();
    void beforeNavigate(const QString& url, bool& cancel);
    bool listKey(int key);

    DictionaryWindowServices& services_;
    const bool frenchCourse_;
    const DictionaryStyle style_;
    bool searchRequest_;
    QString searchWord_;
    coursedata::ShortMeanings meanings_;
    WordLookup lookup_;
    EntryListController list_;
    PronunciationLinks pronunciation_;

    QLineEdit* textSearch_ = nullptr;
    QListWidget* listEntry_ = nullptr;
    skins::NewVScrollBar* vScroll1_ = nullptr;
    ArticleView* webBrowser1_ = nullptr;
    MeaningLabel* labelMeaning_ = nullptr;
    skins::Button* myButton_ = nullptr;
    skins::PictureWidget* picture2_ = nullptr;

    bool writingSearchBox_ = false;  // the window writes an opened row's text into the box
    bool fillingList_ = false;       // the window sets the list and the scroll bar
    bool dataMissing_ = false;
};

}  // namespace dictionary

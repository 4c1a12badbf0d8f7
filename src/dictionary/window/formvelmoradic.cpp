/*
 * Ties a search box, an entry list with its own scroll bar, an article view and a meaning label to
 * one EntryListController. Input from the widgets goes to the controller, and its signals come
 * back to redraw the list and the selection; two flags keep the window's own writes from being
 * taken for the user's. Opened rows pass through openRow, clicked links through beforeNavigate.
 * Construction builds the controls, load dresses them and hands over the entry-word file, and
 * activate comes after load, since it chooses the first content and binds the voice commands.
 */
#include "dictionary/window/formvelmoradic.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "contracts/mediaviewers.h"
#include "contracts/voicecommandhub.h"
#include "core/editions/editionlookups.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/dictionaryfiles/dictionarytext.h"
#include "dictionary/articles/articlelinks.h"
#include "dictionary/logging.h"
#include "dictionary/window/articleview.h"
#include "dictionary/window/meaninglabel.h"
#include "platform/files/winpath.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/drawing/transparentbackground.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/formroutines.h"

namespace dictionary {
namespace {

// The window's size where the edition library has no background picture.
constexpr QSize kPlainSize(640, 440);

// A skin may leave a picture out with a null name; it then counts as a missing picture, and
// callers that need one test isNull and draw their own.
QImage skinPicture(const char* name) {
    if (name == nullptr)
        return {};
    return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(),
                                      QString::fromLatin1(name));
}

QFont boldFont(const char* family, int pointSize) {
    QFont f(QString::fromLatin1(family));
    f.setPointSize(pointSize);
    f.setBold(true);
    return f;
}

}  // namespace

// Member order matters: list_ is built from lookup_ and meanings_, so both must be declared before
// it. Course, style and content filter are read from the application state once, here; a later
// change of edition does not reach a window already built.
FormVelmoraDic::FormVelmoraDic(DictionaryWindowServices& services, const QString& searchWord, QWidget* parent)
    : skins::DraggedModalWindow(parent),
      services_(services),
      frenchCourse_(core::appState().edition.frenchCourse),
      style_(dictionaryStyle()),
      searchRequest_(!searchWord.isEmpty()),
      searchWord_(searchWord),
      meanings_(services.paths, services.shaper),
      lookup_(DictionaryFiles::fromCourseData(services.paths), articleArchivePages(),
              core::appState().edition.filterContent),
      list_(lookup_, shortMeaningSource(meanings_)),
      pronunciation_(pronunciationLinksOn(services.clips)) {
    setObjectName(QStringLiteral("FormVelmoraDic"));
    buildControls();
}

FormVelmoraDic::~FormVelmoraDic() = default;

void FormVelmoraDic::buildControls() {
    picture2_ = new skins::PictureWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    textSearch_ = new QLineEdit(this);
    textSearch_->setObjectName(QStringLiteral("TextSearch"));
    textSearch_->setFont(boldFont("Arial", 12));
    listEntry_ = new QListWidget(this);
    listEntry_->setObjectName(QStringLiteral("ListEntry"));
    listEntry_->setFont(boldFont("Times New Roman", 12));
    // The list box holds just the rows the controller gives it, so its own scroll bars would cover
    // only those. vScroll1_ stands for the controller's scroll position instead.
    listEntry_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listEntry_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listEntry_->setUniformItemSizes(true);
    vScroll1_ = new skins::NewVScrollBar(this);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    QString programFolder = core::appState().paths.programFolder;
    // Makes the folder end in a separator: "C:\App" becomes "C:\App\", while "C:/App/" stays as it
    // is. An empty folder is left empty, as a lone backslash would mean the root of the drive.
    if (!programFolder.isEmpty() && !programFolder.endsWith(u'\\') && !programFolder.endsWith(u'/'))
        programFolder += u'\\';
    webBrowser1_ = new ArticleView(programFolder, this);
    labelMeaning_ = new MeaningLabel(services_.shaper, this);
    myButton_ = new skins::Button(this);
    myButton_->setObjectName(QStringLiteral("MyButton"));
    myButton_->setArrayIndex(0);
    myButton_->setFocusPolicy(Qt::NoFocus);

    // Key preview: Escape closes the window from every control, and the list's keys page
    // through the whole file.
    for (QWidget* control : std::initializer_list<QWidget*>{textSearch_, listEntry_, webBrowser1_, vScroll1_})
        control->installEventFilter(this);
    // Qt delivers a list's mouse events to its viewport and its key events to the list itself, so
    // the drag scrolling needs this second filter.
    listEntry_->viewport()->installEventFilter(this);

    connect(textSearch_, &QLineEdit::textChanged, this, &FormVelmoraDic::textSearchChanged);
    // The row is -1 when the list has no current item, as after clear(); that is no choice by the
    // user and is not passed on.
    connect(listEntry_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!fillingList_ && row >= 0)
            list_.selectRow(row);
    });
    connect(listEntry_, &QListWidget::itemDoubleClicked, this, [this] { openRow(list_.openSelectedRow()); });
    connect(vScroll1_, &skins::PictureScrollBar::change, this, [this] {
        if (!fillingList_)
            list_.setScrollValue(vScroll1_->value());
    });
    connect(&list_, &EntryListController::rowsChanged, this, &FormVelmoraDic::fillListBox);
    connect(&list_, &EntryListController::selectedRowChanged, this, &FormVelmoraDic::showSelectedRow);
    connect(webBrowser1_, &desktop::WebBrowser::beforeNavigate, this, &FormVelmoraDic::beforeNavigate);
    connect(myButton_, &skins::Button::click, this, [this] { myButtonClick(0); });
}

// SetPictures2Controls.
void FormVelmoraDic::setPictures2Controls() {
    const DictionaryWindowSkin& skin = dictionaryWindowSkin(style_);
    const QImage background = skinPicture(skin.background);
    setPicture(background);
    if (background.isNull()) {
        qCWarning(lcDictionary) << "No" << skin.background << "picture; the dictionary is drawn plain";
        setBackColor(DictionaryPanelColour.lighter(170));
    }
    resize(background.isNull() ? kPlainSize : background.size());

    picture2_->setBackColor(DictionaryPanelColour);
    picture2_->setGeometry(DictionaryPanel);
    picture2_->setVisible(skin.panelVisible);
    picture2_->lower();

    QImage up = skinPicture(skin.exitUp);
    QImage down = skinPicture(skin.exitDown);
    if (up.isNull()) {
        up = skins::plainButtonPicture(QStringLiteral("X"), false, QSize(24, 20));
        down = skins::plainButtonPicture(QStringLiteral("X"), true, QSize(24, 20));
    }
    myButton_->setPicture(up);
    myButton_->setPictureDown(down);
    myButton_->setPictureMove(skinPicture(skin.exitMove));
    // The product-line style places the button by the plain width and not by the picture's: a
    // button 24 pixels wide goes to x = 616. The other styles use the window's real width.
    const int right = style_ == DictionaryStyle::ProductLine ? kPlainSize.width() : width();
    myButton_->move(right - myButton_->width(), 0);
    myButton_->show();

    const ScrollBarPictures& bar = skin.scroll;
    vScroll1_->setPicture(skinPicture(bar.track));
    vScroll1_->setNextUpPic(skinPicture(bar.nextUp));
    vScroll1_->setNextDownPic(skinPicture(bar.nextDown));
    vScroll1_->setPrevUpPic(skinPicture(bar.prevUp));
    vScroll1_->setPrevDownPic(skinPicture(bar.prevDown));
    vScroll1_->setThumbPic(skinPicture(bar.thumb));
    vScroll1_->setGeometry(skin.scrollBar);

    textSearch_->setGeometry(skin.textSearch);
    textSearch_->setFont(boldFont("Arial", skin.textSearchPointSize));
    textSearch_->setFrame(skin.textSearchBorder);
    // An invalid colour means that the skin sets none, and the box keeps its usual background.
    if (skin.textSearchBack.isValid()) {
        QPalette palette = textSearch_->palette();
        palette.setColor(QPalette::Base, skin.textSearchBack);
        textSearch_->setPalette(palette);
    }
    listEntry_->setGeometry(skin.listEntry);
    webBrowser1_->setGeometry(skin.webBrowser);
    labelMeaning_->setGeometry(skin.labelMeaning);
    if (skin.listBackground != nullptr && !core::appState().modes.designMode)
        skins::setTransparentBackground(listEntry_, skinPicture(skin.listBackground));

    vScroll1_->setNavigationButtonFlag(true);
    // Resetting the bar may report a change. With the flag up, that report is not handed to the
    // controller as a scroll by the user.
    fillingList_ = true;
    vScroll1_->setMax(0);
    vScroll1_->init();
    vScroll1_->setValue(0);
    fillingList_ = false;
    vScroll1_->show();
}

void FormVelmoraDic::load() {
    setPictures2Controls();

    const QString entryWords = list_.entryWordFile();
    // A missing file does not stop the load: the message takes the article's place, and
    // dataMissing_ later keeps showStartPage from replacing it.
    if (!QFileInfo(platform::resolvePath(entryWords)).isFile()) {
        dataMissing_ = true;
        qCWarning(lcDictionary) << "The dictionary's entry words are not at" << entryWords;
        webBrowser1_->showPage(QStringLiteral("<p>%1</p>").arg(QString::fromLatin1(DataNotFoundText)));
    }
    list_.setIndexFile(entryWords);

    skins::sizeFormToPicture(*this);
    // The French course puts nothing in the search box here; activate opens its first row instead.
    if (!frenchCourse_) {
        if (searchRequest_) {
            // The text goes in after setIndexFile, because the change runs the search in the list
            // at once. It also goes in before the page is shown, because the same change can blank
            // the article view. When searchaWord finds no page, the view stays as the change left
            // it.
            textSearch_->setText(searchWord_);
            if (const std::optional<QString> page = lookup_.searchaWord(searchWord_))
                webBrowser1_->showPage(*page);
        } else {
            textSearch_->setText(QStringLiteral("A"));
        }
    }
    // Repeats the placing against the width that sizeFormToPicture has left, so this position
    // replaces the one set with the pictures.
    myButton_->move(width() - myButton_->width(), 0);
}

void FormVelmoraDic::activate() {
    // Nothing may be opened or bound once the window has been unloaded.
    if (isUnloaded())
        return;
    if (frenchCourse_) {
        // openSelectedRow acts on the controller's selection, so row 0 has to be selected first.
        list_.selectRow(0);
        openRow(list_.openSelectedRow());
    } else if (searchRequest_) {
        searchRequest_ = false;  // the article was shown at load
    } else {
        showStartPage();
        textSearch_->setFocus();
        textSearch_->setSelection(0, 1);
    }
    const core::ModeSwitches& modes = core::appState().modes;
    // Voice commands must be both available and switched on; otherwise activation ends here, with
    // the first content already shown.
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    binding.actions[QStringLiteral("close")] = [this](int) { unload(); };
    // A dictated phrase is searched for as when Enter is pressed in the search box.
    binding.dictation = [this](const QString& phrase) {
        // The change signal is handled before setText returns, so openFirstRow already works on
        // the list as searched for this phrase.
        textSearch_->setText(phrase);
        openRow(list_.openFirstRow());
    };
    services_.voiceCommands.bindVoiceCommands(VoiceFormId, std::move(binding));
    services_.voiceCommands.setVoiceCommand(QString::fromLatin1(VoiceWords), VoiceFormId, true);
}

// The course's start page, from the "htm" folder of the course data; a missing page leaves
// the view blank (and the message of missing dictionary data stays).
void FormVelmoraDic::showStartPage() {
    if (dataMissing_)
        return;
    const QString pathText =
        services_.paths.filePath(QString::fromLatin1(StartPageName), {.courseData = true});
    QFile page(platform::resolvePath(pathText));
    if (!page.open(QIODevice::ReadOnly)) {
        qCWarning(lcDictionary) << "The dictionary's start page is not at" << pathText;
        webBrowser1_->showBlank();
        return;
    }
    webBrowser1_->showPage(coursedata::bytesToText(page.readAll()));
}

void FormVelmoraDic::myButtonClick(int index) {
    if (index == 0)
        unload();
}

// Ends a drag on the list, so that its automatic scrolling does not run on after the window has
// closed.
void FormVelmoraDic::unloading() {
    searchRequest_ = false;
    list_.releaseOnList();
}

// Rebuilds the box from the controller's current rows. Clearing, filling and moving the bar all
// raise signals that look like user input; the flag stops them, or the controller would be told to
// select or scroll in answer to its own change. The maximum is set before the value, so that the
// value meets the new range and not the old one.
void FormVelmoraDic::fillListBox() {
    fillingList_ = true;
    listEntry_->clear();
    listEntry_->addItems(list_.rows());
    vScroll1_->setMax(static_cast<qint32>(list_.scrollMaximum()));
    vScroll1_->setValue(static_cast<qint32>(list_.scrollValue()));
    fillingList_ = false;
}

// The controller has already made this selection; the flag keeps it from being sent back as a new
// one.
void FormVelmoraDic::showSelectedRow(int row) {
    fillingList_ = true;
    listEntry_->setCurrentRow(row);
    fillingList_ = false;
}

// TextSearch_Change.
void FormVelmoraDic::textSearchChanged(const QString& text) {
    if (!writingSearchBox_)
        applySearchBoxChange(list_.searchTextChanged(text));
}

// An absent meaning leaves the label as it is, whereas a present but empty one clears it.
void FormVelmoraDic::applySearchBoxChange(const SearchBoxChange& change) {
    if (change.blankArticleView)
        webBrowser1_->showBlank();
    if (change.meaning)
        labelMeaning_->showMeaning(*change.meaning);
}

// Takes the result of opening a row: nothing when no row was opened. A row without a page still
// writes its text and meaning, and the article view is not given a new page.
void FormVelmoraDic::openRow(const std::optional<OpenedRow>& opened) {
    if (!opened)
        return;
    if (opened->page)
        webBrowser1_->showPage(*opened->page);
    // Written as user input, this text would run the search again and could blank the page just
    // shown. The effects of the new text come ready in opened->searchBox and are applied once,
    // below.
    writingSearchBox_ = true;
    textSearch_->setText(opened->searchText);
    writingSearchBox_ = false;
    applySearchBoxChange(opened->searchBox);
}

// WebBrowser1_BeforeNavigate2: word sounds play, article links build their page, every other
// address goes to the web-link opener; a link inside the page scrolls the view.
void FormVelmoraDic::beforeNavigate(const QString& url, bool& cancel) {
    // cancel stays untouched, which leaves the jump to the view itself.
    if (url.startsWith(u'#'))
        return;
    // Set for every remaining link, whatever its kind: the view does not load the address, and the
    // cases below do the work in its place.
    cancel = true;
    const ArticleLink link = classifyLink(url);
    switch (link.kind) {
        case ArticleLink::Kind::Pronunciation: pronunciation_.playLink(url); break;
        case ArticleLink::Kind::Article: {
            // The controller builds the page and may also return a meaning; without one, the label
            // keeps its former text.
            const FollowedLink followed = list_.followArticleLink(link.pageName, link.anchor);
            webBrowser1_->showPage(followed.page);
            if (followed.meaning)
                labelMeaning_->showMeaning(*followed.meaning);
            break;
        }
        case ArticleLink::Kind::Browse: services_.webLinks.navigateToUrl(url); break;
    }
}

// True means that the key is used up, so the list widget does not move its own current row as
// well. Other keys, such as Home, return false and keep the widget's usual behaviour. Return and
// Enter are the main and the keypad key.
bool FormVelmoraDic::listKey(int key) {
    switch (key) {
        case Qt::Key_Down: list_.keyDown(ListKey::Down); return true;
        case Qt::Key_Up: list_.keyDown(ListKey::Up); return true;
        case Qt::Key_PageDown: list_.keyDown(ListKey::PageDown); return true;
        case Qt::Key_PageUp: list_.keyDown(ListKey::PageUp); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: openRow(list_.openSelectedRow()); return true;
        default: return false;
    }
}

bool FormVelmoraDic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            unload();
            return true;
        }
        // Comes after the Escape test, so that Escape closes the window from the list too.
        if (watched == listEntry_)
            return listKey(key);
        // In the search box Enter opens the first row shown, while in the list it opens the
        // selected one.
        if (watched == textSearch_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            openRow(list_.openFirstRow());
            return true;
        }
    } else if (watched == listEntry_->viewport()) {
        // The drag auto-scroll: the pointer above or below the list scrolls while a button is held.
        switch (event->type()) {
            case QEvent::MouseButtonPress: list_.pressOnList(); break;
            // While a button is held, Qt goes on sending moves to the viewport even when the
            // pointer has left it, so y can lie outside the list: with a height of 240, y = -5 is
            // above and y = 250 below. The height is passed along so that the controller can tell.
            case QEvent::MouseMove:
                list_.pointerOverList(static_cast<QMouseEvent*>(event)->position().toPoint().y(),
                                      listEntry_->viewport()->height());
                break;
            case QEvent::MouseButtonRelease: list_.releaseOnList(); break;
            default: break;
        }
    }
    // Mouse events are only watched and still reach the list, which selects rows as usual.
    return skins::DraggedModalWindow::eventFilter(watched, event);
}

// Catches an Escape that arrives at the window itself and not at one of the filtered controls.
void FormVelmoraDic::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        unload();
        return;
    }
    skins::DraggedModalWindow::keyPressEvent(event);
}

void FormVelmoraDic::paintEvent(QPaintEvent* event) {
    skins::DraggedModalWindow::paintEvent(event);
    if (!core::isRelvanoEdition())
        skins::printFormCaption(*this, QStringLiteral("Dictionary"));
}

}  // namespace dictionary

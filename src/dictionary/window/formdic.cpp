/*
 * Runs a small modal window in which each edit of the word box looks up a short meaning and writes
 * it into a label. The constructor builds and wires the controls; load then gives them pictures,
 * places and sizes, and activate puts the focus in the word box. Text goes from the box through
 * WordDictionary, whose answer either empties the box or fills the label, and the pronounce button
 * passes the same text on to the sound.
 */
#include "dictionary/window/formdic.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/messages/stringresources.h"
#include "core/state/appstate.h"
#include "dictionary/logging.h"
#include "dictionary/window/dictionaryskins.h"
#include "dictionary/window/meaninglabel.h"
#include "platform/media/clipplayer.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace dictionary {
namespace {

constexpr int kTitleString = 126;      // "Dictionary"
constexpr int kExitToolTip = 107;      // "Exit"
constexpr QSize kPlainSize(420, 320);  // where the library has no background picture

QImage skinPicture(const char* name) {
    return skins::loadResourcePicture(core::appState().edition.resourceDllHandle.get(),
                                      QString::fromLatin1(name));
}

}  // namespace

// meanings_ has to be declared before words_, because words_ keeps a reference to it. The lambda
// refers to the clip player itself, so the player must outlive the window.
FormDic::FormDic(DictionaryWindowServices& services, QWidget* parent)
    : skins::DraggedModalWindow(parent),
      services_(services),
      meanings_(services.paths, services.shaper),
      words_(services.paths, meanings_,
             [&clips = services.clips](const QString& wave) { return clips.playaFile(wave, 0, 0, false); }) {
    setObjectName(QStringLiteral("FormDic"));
    textWord_ = new QLineEdit(this);
    textWord_->setObjectName(QStringLiteral("TextWord"));
    QFont wordFont(QStringLiteral("Arial"));
    wordFont.setPointSize(12);
    wordFont.setBold(true);
    textWord_->setFont(wordFont);
    labelMeaning_ = new MeaningLabel(services.shaper, this);
    button1_ = new skins::Button(this);
    button1_->setObjectName(QStringLiteral("Button1"));
    // Without focus on the button, a click leaves the caret in the word box and typing can go on.
    button1_->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* button = new skins::Button(this);
        button->setObjectName(QStringLiteral("MyButtons"));
        button->setArrayIndex(i);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &skins::Button::click, this, [this, i] { myButtonsClick(i); });
        myButtons_.push_back(button);
    }
    connect(textWord_, &QLineEdit::textChanged, this, &FormDic::textWordChanged);
    connect(button1_, &skins::Button::click, this, [this] { button1Click(); });
}

FormDic::~FormDic() = default;

// SetPicturesToControls.
void FormDic::setPicturesToControls() {
    const QImage background = skinPicture(WordDictionarySkin::Background);
    setPicture(background);
    if (background.isNull()) {
        qCWarning(lcDictionary) << "No" << WordDictionarySkin::Background
                                << "picture; the window is drawn plain";
        setBackColor(DictionaryPanelColour.lighter(170));
    }
    resize(background.isNull() ? kPlainSize : background.size());
    const QString exit = core::loadResString(kExitToolTip);
    struct Member {
        const char* up;
        const char* down;
        const char* move;
        QPoint place;
    };
    const Member members[] = {
        {WordDictionarySkin::ExitUp, WordDictionarySkin::ExitDown, WordDictionarySkin::ExitMove,
         WordDictionarySkin::Exit},
        {WordDictionarySkin::MenuExitUp, WordDictionarySkin::MenuExitDown, nullptr,
         WordDictionarySkin::MenuExit},
    };
    // Row i dresses button i, so the table needs as many rows as the constructor makes buttons,
    // here two.
    for (std::size_t i = 0; i < myButtons_.size(); ++i) {
        const Member& m = members[i];
        QImage up = skinPicture(m.up);
        QImage down = skinPicture(m.down);
        // Only the up picture is tested; when it is missing both are replaced, so a drawn up
        // picture is not paired with a skin's down picture.
        if (up.isNull()) {
            up = skins::plainButtonPicture(exit, false, QSize(48, 22));
            down = skins::plainButtonPicture(exit, true, QSize(48, 22));
        }
        myButtons_[i]->setPicture(up);
        myButtons_[i]->setPictureDown(down);
        if (m.move != nullptr)
            myButtons_[i]->setPictureMove(skinPicture(m.move));
        myButtons_[i]->setToolTip(exit);
        myButtons_[i]->move(m.place);
        myButtons_[i]->show();
    }
    textWord_->setGeometry(WordDictionarySkin::TextWord);
    labelMeaning_->setGeometry(WordDictionarySkin::LabelMeaning);
    button1_->setPicture(skins::plainButtonPicture(QStringLiteral("Pronounce"), false, QSize(90, 28)));
    button1_->setPictureDown(skins::plainButtonPicture(QStringLiteral("Pronounce"), true, QSize(90, 28)));
    button1_->move(WordDictionarySkin::Pronounce);
}

void FormDic::load() {
    setPicturesToControls();
    button1_->setVisible(words_.pronounceButtonVisible());
    // Comes after setPicturesToControls, since it works from the picture set there.
    skins::sizeFormToPicture(*this);
}

void FormDic::activate() {
    textWord_->setFocus();
}

void FormDic::myButtonsClick(int index) {
    if (index == 0 || index == 1)
        unload();
}

void FormDic::textWordChanged(const QString& text) {
    const TypedWord typed = words_.textWordChanged(text);
    // clear() emits textChanged before it returns, so this method runs again, nested, with an
    // empty text, and that inner call sets the label. Going on here would overwrite its result
    // with the empty meaning of the refused text.
    if (typed.clearBox) {
        textWord_->clear();  // its change shows the meaning of the empty box
        return;
    }
    labelMeaning_->showMeaning(typed.meaning);
}

bool FormDic::button1Click() {
    // Brings the label in line with the box before playing. The box is read again on the next line
    // because the content filter may just have emptied it; pronounce then gets the empty text and
    // not the refused word.
    textWordChanged(textWord_->text());
    return words_.pronounce(textWord_->text());
}

// F4 closes the window; Escape does not.
void FormDic::keyPressEvent(QKeyEvent* event) {
    // Only the bare key counts: F4 with Alt, Ctrl or Shift goes on to the base class.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        unload();
        return;
    }
    // Dropped here so that the base class does not get to act on Escape.
    if (event->key() == Qt::Key_Escape)
        return;
    skins::DraggedModalWindow::keyPressEvent(event);
}

void FormDic::paintEvent(QPaintEvent* event) {
    skins::DraggedModalWindow::paintEvent(event);
    // Painted after the base class, so the caption lies over the background.
    skins::printFormCaption(*this, core::loadResString(kTitleString));
}

}  // namespace dictionary

#pragma once
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include "player/actions/pagemessages.h"
#include "skins/windows/picturewidget.h"

class QPlainTextEdit;
class QTimer;

namespace contracts {
class VoiceCommandHub;
}

namespace player {

// `FormShowMsg`: a Message object's picture, shown beside the page without taking the focus
// and kept above other windows. A click on it or Esc closes it.
// It keeps no logic beyond showing and closing.
class FormShowMsg : public skins::PictureWidget {
    Q_OBJECT
public:
    explicit FormShowMsg(QWidget* parent = nullptr);
    // The picture as the window's background, the window sized to it and centred.
    void showPicture(const QImage& picture, bool translucent);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// `FormShowMsgText`: a Message Text object's text, read-only: keys are swallowed, a change
// is undone and a selection is cleared within 500 ms. A double-click on the text or Esc
// closes it.
// It keeps no logic beyond showing, guarding the text and closing.
class FormShowMsgText : public QWidget {
    Q_OBJECT
public:
    explicit FormShowMsgText(const QString& text, QWidget* parent = nullptr);
    QString text() const;

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString showMsgText_;  // `ShowMsgText`
    QPlainTextEdit* textBox_;
    QTimer* selectionClearTimer_;  // `Timer1`: takes off any selection every half second
};

// The two popups of the page window: at most one of each is open (`ShowMsgOpen`,
// `ShowMsgTextOpen`). They are modeless; the page window keeps the focus.
class MessagePopups : public QObject, public PageMessages {
    Q_OBJECT
public:
    // `voice`: the voice-command hub, told the words of an opened popup. `owner`: the page
    // window, which the popups stand above (also when it fills the screen).
    explicit MessagePopups(contracts::VoiceCommandHub& voice, QWidget* owner = nullptr,
                           QObject* parent = nullptr);
    ~MessagePopups() override;

    // An open picture popup gets the new picture.
    void showMessagePicture(const QImage& picture, bool translucent) override;
    bool showMsgOpen() const { return !showMsg_.isNull(); }
    void closeMessagePicture();

    void showMessageText(const QString& text) override;
    bool messageTextOpen() const override { return !showMsgText_.isNull(); }
    void closeMessageText() override;

    // Both popups closed (the page window unloads, a double-click on the page).
    void unloadAll();

    FormShowMsg* showMsg() const { return showMsg_; }
    FormShowMsgText* showMsgText() const { return showMsgText_; }

private:
    void registerVoiceWords(int formId);

    contracts::VoiceCommandHub& voice_;
    QPointer<QWidget> owner_;
    QPointer<FormShowMsg> showMsg_;
    QPointer<FormShowMsgText> showMsgText_;
};

}  // namespace player

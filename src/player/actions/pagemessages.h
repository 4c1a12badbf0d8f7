#pragma once
#include <QImage>
#include <QString>

namespace player {

// The page window's message popups as the object actions show them: the message picture
// (`FormShowMsg`) and the message text (`FormShowMsgText`).
class PageMessages {
public:
    virtual ~PageMessages() = default;
    // `FormShowMsg` with the message picture (translucent: opacity 200 of 255).
    virtual void showMessagePicture(const QImage& picture, bool translucent) = 0;
    // `FormShowMsgText`: open with the text, or closed; `ShowMsgTextOpen`.
    virtual void showMessageText(const QString& text) = 0;
    virtual void closeMessageText() = 0;
    virtual bool messageTextOpen() const = 0;
};

}  // namespace player

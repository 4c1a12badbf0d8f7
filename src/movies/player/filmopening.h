#pragma once
#include <QObject>
#include <QString>

namespace platform {
class MediaPlayerControl;
}

namespace movies {

// Opens a film on a media-player control without waiting for it: `opened` once it is open,
// `refused` with the control's reason when it is missing, damaged or cannot be decoded; each
// at once where the control opens at once. A slow film (a disc spinning up, a busy machine) is
// no failure: it opens when it is there. A film window shows that it is opening meanwhile and
// answers its keys; the control closed meanwhile (the window going) ends it without news.
class FilmOpening : public QObject {
    Q_OBJECT
public:
    explicit FilmOpening(platform::MediaPlayerControl& player, QObject* parent = nullptr);

    void begin(const QString& moviePath);
    bool isOpening() const { return opening_; }

signals:
    void opened();
    void refused(const QString& reason);

private:
    void openStateChanged(int state);
    void end(bool open);

    platform::MediaPlayerControl& player_;
    bool opening_ = false;
};

}  // namespace movies

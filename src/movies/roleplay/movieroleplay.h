#pragma once
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "movies/player/movieplayerservices.h"

class QMenu;
class QTimer;

namespace skins {
class Button;
}

namespace movies {

class MoviePlayerWindow;

// A tag on the position slider (`ImageTag`): red when the learner's recording of its line
// exists, grey when not. It carries the line's number (`Tag`).
class LineTag : public QWidget {
    Q_OBJECT
public:
    explicit LineTag(QWidget* parent) : QWidget(parent) {}
    int line = 0;
    bool red() const { return red_; }
    void setRed(bool red);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool red_ = false;
};

// Movie role play in the newer player: the button "Start Role Play" / "Stop Role Play", the
// chosen role's lines handed over by the loop (Record: the film pauses and the sentence window
// asks for the line; Play: the film is muted and the learner's recording plays beside it),
// the tags of the role's lines on the position slider and their menu `MovieTag`.
class MovieRolePlay : public QObject {
    Q_OBJECT
public:
    enum Mode { NoMode = 0, PlayBack = 1, Record = 2 };  // `RolePlayMode`

    MovieRolePlay(MoviePlayerWindow& window, MoviePlayerServices& services);
    ~MovieRolePlay() override;

    // The loop's hooks, bound to this role play.
    MovieRolePlayHooks hooks();
    // Places the button once the window's skin is on.
    void placeButton();

    // `ButtonRolePLay_Click`: starts or stops, by the button's caption.
    void buttonRolePlayClick();
    // `RolePlayStop`: the caption back, the tags gone; the film plays on.
    void rolePlayStop();
    // The loop reached line `line`: handled once when it is one of the role's lines.
    bool handleLine(int line);
    // `PlayaPartofMovie`: the sentence window's replay of the line in the film, paused at the
    // line's end by the stop timer `TimerMovie2`.
    void playaPartofMovie();
    // `ImageTag_Click` and the tag menu (`PopupEvents` 0 "Play MyVoice", 1 "Play Main Scene",
    // 2 "Delete Tag").
    void tagClick(int tagIndex);
    void popupEvents(int index);

    // State, for tests.
    bool rolePlayOn() const { return rolePlayOn_; }
    int lastRoleLine() const { return lastRoleLine_; }
    bool tagPlayback() const { return tagPlayback_; }
    const QString& role() const { return role_; }
    int mode() const { return mode_; }
    skins::Button* button() const { return button_; }
    const std::vector<LineTag*>& tags() const { return tags_; }
    QMenu* tagMenu() const { return tagMenu_; }
    // The learner's recording of a line in the learner's folder ("" when none can be named).
    QString recordingPath(int line) const;

private:
    void recordLine(int line);
    void playLine(int line);
    void soundAfterLine(int line, bool handled);
    void layTags();
    void removeTags();
    void showTagState(LineTag* tag);
    LineTag* tagOfLine(int line) const;
    void playRecording(int line);
    void deleteTag();
    QString sentenceOf(int line) const;
    std::function<QString(const QString&)> scriptDictionary() const;
    void setButtonCaption(const QString& caption, quint32 foreColor);

    MoviePlayerWindow& window_;
    MoviePlayerServices& services_;
    skins::Button* button_ = nullptr;
    std::vector<LineTag*> tags_;  // tag 0 always exists
    QMenu* tagMenu_ = nullptr;
    QTimer* timerMovie2_ = nullptr;
    bool rolePlayOn_ = false;
    int lastRoleLine_ = -1;
    bool tagPlayback_ = false;
    int tagIndex_ = 0;
    QString role_;  // `CurrentObject`'s text: the speakers' list, then the chosen role
    int mode_ = NoMode;
    bool filmMutedForLine_ = false;  // the film is silent while a recording plays in its place
};

}  // namespace movies

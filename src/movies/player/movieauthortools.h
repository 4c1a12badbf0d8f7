#pragma once
#include <QObject>
#include <QString>

#include "movies/subtitles/subtitleediting.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace movies {

class MoviePlayerWindow;
struct MoviePlayerServices;

// The author's tools of the older movie player (design mode): the boxes of the current line,
// "Start" and "End" that take the player's position, "Prev" and "Next" that store the boxes
// and step, "Save", "Play" from the line's start, "Role Play" over the movie's speakers, and the
// red label of a read-only file. Every change of the English, Persian, start or end box saves,
// and a save writes only what changed.
class MovieAuthorTools : public QObject {
    Q_OBJECT
public:
    MovieAuthorTools(MoviePlayerWindow& window, MoviePlayerServices& services, QString authorPath);
    ~MovieAuthorTools() override;

    QWidget* panel() const { return panel_; }

    // The boxes show the line (a box whose text is already that keeps it).
    void showLine(int line);
    // `TextPos`: the player's position in milliseconds.
    void setPosition(qint32 ms);
    // `TextDelay`'s number.
    double delayMs() const;

    // `CmdPrev_Click` and `CmdNext_Click`: store the boxes into the current line, step to the
    // line before or after it (seeking the film when `seek`), save. A text holding "/" is
    // refused with a message and nothing is stored or stepped.
    void step(int delta, bool seek);
    // `CmdSave_Click`; `explicitRequest` from the button: failures are said then, and a list
    // that failed is written again.
    void save(bool explicitRequest);
    void startClick();
    void endClick();
    void playClick();
    void rolePlayClick();
    // The author's keys: space, ".", ",", "z", "x"; false for any other.
    bool key(QChar character);

    // The controls, by their names in the old window.
    QPlainTextEdit* textEnglish = nullptr;
    QPlainTextEdit* textFarsi = nullptr;
    QLineEdit* textStart = nullptr;
    QLineEdit* textEnd = nullptr;
    QLineEdit* textPos = nullptr;
    QLineEdit* textDelay = nullptr;
    QLabel* label2 = nullptr;  // "File Is Readonly and cant be save"

private:
    QPushButton* addButton(const QString& caption, int x, int y);
    SubtitleBoxes boxes() const;

    MoviePlayerWindow& window_;
    MoviePlayerServices& services_;
    SubtitleEditing editing_;
    QWidget* panel_ = nullptr;
};

}  // namespace movies

#pragma once
#include <QObject>
#include <QString>

#include "movies/subtitles/subtitleediting.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace movies {

class MoviePlayerWindow;
struct MoviePlayerServices;

// The author's tools of the movie players (design mode): the boxes of the current line,
// "Start" and "End" that take the player's position, "Prev" and "Next" that store the boxes
// and step, "Save", "Play" from the line's start, and the red label of a read-only file. Every
// change of the English, Persian, start or end box saves, and a save writes only what changed.
// The older player adds "Role Play" over the movie's speakers; the newer one the "Update"
// switch that freezes the loop, the read-only switch of the written file, "Play" stopping at
// the line's end, F8, the movie script dictionary and the movie game's button `Command2`.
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
    // The author's keys: ".", ",", "z", "x" and, in the older player, space; false for any other.
    bool key(QChar character);
    // F8 (the newer player's): the start box lowered by 100; false in the older player.
    bool f8Key();

    // `CheckMovieUpdate`: unticked, the loop does nothing (always on in the older player).
    bool updateOn() const;
    // `CheckReadonly_Click`: the written file's write permission taken away or given back,
    // with the box's caption and the red label.
    void readOnlyClick(bool ticked);
    void scriptDictionaryClick();
    void command2Click();

    // The controls, by their names in the old window.
    QPlainTextEdit* textEnglish = nullptr;
    QPlainTextEdit* textFarsi = nullptr;
    QLineEdit* textStart = nullptr;
    QLineEdit* textEnd = nullptr;
    QLineEdit* textPos = nullptr;
    QLineEdit* textDelay = nullptr;
    QLabel* label2 = nullptr;  // "File Is Readonly and cant be save"
    QCheckBox* checkMovieUpdate = nullptr;  // the newer player's
    QCheckBox* checkReadonly = nullptr;     // the newer player's

private:
    QPushButton* addButton(const QString& caption, int x, int y);
    SubtitleBoxes boxes() const;
    void addNewerTools();
    void layOutPersianBox();
    // The read-only switch shows the file's state without touching it.
    void showReadOnly(bool readOnly);

    MoviePlayerWindow& window_;
    MoviePlayerServices& services_;
    SubtitleEditing editing_;
    QWidget* panel_ = nullptr;
};

}  // namespace movies

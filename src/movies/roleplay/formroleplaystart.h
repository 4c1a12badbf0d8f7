#pragma once
#include <QImage>
#include <memory>
#include <vector>

#include "movies/roleplay/roleplaydefinition.h"
#include "movies/roleplay/roleplayservices.h"
#include "skins/windows/draggedmodalwindow.h"

class QListWidget;

namespace platform {
class ResourceLibrary;
}
namespace skins {
class Button;
}

namespace movies {

// The role-play start window `FormRolePlayStart`: the characters of the role play (and "All"
// for a page or movie role play), the mode Play or Record, and Start, Exit and Delete. Start
// runs the page walk (which closes this window and shows a new one after the last line), asks
// for the test window, or hands a movie role play's choice back to the movie player.
// What the list holds is roleplaydefinition.h's, the learner's recordings roleplayrecordings.h's
// and the page walk RolePlayPage's; the window shows the choice and hands it on.
class FormRolePlayStart : public skins::DraggedModalWindow {
    Q_OBJECT
public:
    enum ButtonIndex { Delete = 0, Exit = 1, Start = 2, ExitSmall = 3 };
    enum MediaIndex { Play = 0, Record = 1 };
    // What the window left to its opener.
    enum class Outcome { Open, Exited, WalkStarted, TestChosen, MovieChosen };

    // `session`: the role play, which Start and Exit write.
    FormRolePlayStart(RolePlayWindowServices& services, RolePlaySession& session, QWidget* parent = nullptr);
    ~FormRolePlayStart() override;

    // `MyButtons_Click` and `MyButtonMedia_Click`.
    void myButtonsClick(int index);
    void myButtonMediaClick(int index);
    // `Form_Activate`: the voice commands of the window.
    void activate();
    // The page walk closes the window when it begins.
    void closeForWalk() { unload(); }

    Outcome outcome() const { return outcome_; }
    int pressedMode() const { return pressedMode_; }

    QListWidget* listChars = nullptr;
    std::vector<skins::Button*> myButtons;
    std::vector<skins::Button*> myButtonMedia;
    std::vector<skins::PictureWidget*> imagePersonaj;
    skins::PictureWidget* imageZoom = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setPicturesToControls();
    void loadPersonajBitmap(const platform::ResourceLibrary& library);
    QString personajPictureName(const QString& entry) const;
    void showZoom(int index);
    void applyTestLayout();
    void startRolePlay();
    void deleteRecordings();
    void exitWindow();
    void updateDelete();

    RolePlayWindowServices& services_;
    RolePlaySession& session_;
    int pressedMode_ = Record;
    Outcome outcome_ = Outcome::Open;
    QImage testLowerEdge_;  // `Picture1`: the background whose lower rows the test layout copies
    QString lastZoomName_;
    std::shared_ptr<platform::ResourceLibrary> personajLibrary_;
};

// `GetMediaFileName`: the characters after the last "\" (or "/"); "" when there is none.
QString getMediaFileName(const QString& mediaName);
// `MyReplace`: removes every " ", "'", ".", "`" and "-".
QString myReplace(QString text);
// The place of character picture i: rows of five, 52 x 52, from (20, 26).
QPoint personajPicturePlace(int index);

}  // namespace movies

#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;

namespace speech {

class FacePictures;
class VoiceCommandHub;

// `FormVoiceCommand` ("Voice Command"): the hub's small tool window, hidden while loaded and
// shown only by the start page's "Voice Command" button. It shows the phrase last heard
// (`LabelPhrase`), the log list (`List1`), the listening switch "On" (`Check1`) and the agent's
// face (`VisemePicture`); what they do lives in the hub (VoiceCommandHub).
class FormVoiceCommand : public QWidget {
    Q_OBJECT
public:
    FormVoiceCommand(VoiceCommandHub& hub, const FacePictures& faces, QWidget* parent = nullptr);

    QLabel& labelPhrase() const { return *labelPhrase_; }
    QCheckBox& check1() const { return *check1_; }

private:
    QLabel* labelPhrase_;
    QListWidget* list1_;
    QCheckBox* check1_;
    QLabel* visemePicture_;
};

}  // namespace speech

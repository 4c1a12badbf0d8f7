#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

namespace skins {

class Button;

// The host's side of option buttons: when one member of the group is clicked (and so
// chosen), every other member is set back to Value 0. The buttons themselves never
// unchoose each other.
class OptionButtonGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionButtonGroup(QObject* parent = nullptr);

    void addButton(Button* button);
    // Chooses one member in code, as a click would (no click event).
    void choose(Button* button);
    // The chosen member (Value 1), or nullptr.
    Button* chosen() const;

private:
    void unchooseOthers(Button* chosen);

    QList<QPointer<Button>> buttons_;
};

}  // namespace skins

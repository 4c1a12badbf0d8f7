#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "core/editions/editionbehaviour.h"

// What the page object painter reads besides the object itself: the program-wide switches,
// two controls of the page window, and the services that supply pictures and word look-ups.
namespace player {

// Pictures by name: a null picture for a name that is not there.
using PictureLoader = std::function<QImage(const QString& name)>;

struct PaintContext {
    bool designMode = false;
    bool filterContent = false;  // InvisibleErshad hides an object only while this is on
    core::EditionBehaviour edition;  // the edition's columns (core::currentEditionBehaviour)
    bool checkInfo = false;          // the design tool bar's "Info" box: information labels
    bool checkAnswersDown = false;  // the Check Answers button is down
    // Subtracted from every page position: (0, 0) for the back buffer, the scroll position
    // when drawing straight onto the visible page surface (pressed and hover pictures).
    QPoint scrollOffset;
    // Skin and icon pictures by name (the edition resource library); a null picture for a
    // name it lacks. Unset: no picture is found.
    PictureLoader loadPicture;
    // Whether a word has a recorded pronunciation (the dictionary); unset: none has.
    std::function<bool(const QString& word)> hasWordPronunciation;
    // The 9 x 8 marker of a dialogue line whose words have pronunciations; null: the
    // built-in grey dot.
    QImage pronunciationMarker;
};

// The switches and services that the program-wide state holds: design mode, content filter,
// the edition's behaviour, and pictures from the edition resource library. The page
// window's own controls (Info, Check Answers), the scroll offset and the word look-up are
// left for the caller.
PaintContext paintContextFromAppState();

}  // namespace player

#pragma once
#include <QPoint>
#include <QSize>
#include <QString>

namespace launcher {

class LaunchEngine;

// What the all-packs start page's menus run, apart from the menus themselves: the Corvelle
// parts of the chosen book, the book menus handing over to the Gorsewyn, Alvastra and
// Wrenfold launch actions, and the Kestovan video-training sessions.
class AllPacksMenus {
public:
    explicit AllPacksMenus(LaunchEngine& engine);

    // `Parts_Click`: entries 1 to 4 open that part of the book ChosenPack names (6 to 9: "D0"
    // to "D3" with their progress file); any other pack keeps the book code and progress file
    // as they are. Any other entry does nothing.
    void partsClick(int entry);
    // `Gorsewyn_Click`, `Alvastra_Click`, `Wrenfold_Click`: the edition's book of the entry.
    void gorsewynClick(int entry);
    void alvastraClick(int entry);
    void wrenfoldClick(int entry);
    // `Session_Click`: InvertedArchive True, then the session.
    void sessionClick(int entry);
    // `ButtonClickKestovan`: the video-training book opened at the session's page.
    void buttonClickKestovan(int session);

private:
    void runMenu(const char* menu, int entry);

    LaunchEngine& engine_;
};

// The page code of a Kestovan session: "AA1U" + the session as two digits + "L01".
QString kestovanPageCode(int session);

// Where the part menu pops: the element's place plus the last pointer position over it.
QPoint partMenuPoint(QPoint elementPosition, QPoint pointer);
// Where a course menu of that size pops: centred on the element's left edge, at its top (the
// menu's top-left corner).
QPoint courseMenuPoint(QPoint elementPosition, QSize menuSize);

}  // namespace launcher

/*
 * Turns an entry chosen in a start page menu into a call on the launch engine. The book menus look
 * up a launch action by name and press it with the entry number, while a session opens its
 * action's first book at a computed page. What depends on the chosen pack or on the session kind
 * goes into the program-wide state before the engine is called.
 */
#include "launcher/allpacks/allpacksmenus.h"

#include "core/state/appstate.h"
#include "launcher/launch/launchengine.h"
#include "launcher/logging.h"

namespace launcher {
namespace {

// The book of each Corvelle pack, as the part menu opens it.
struct ChosenPackBook {
    qint16 pack;
    const char* bookCode;
    const char* rootTag;
    const char* fileName;
};

constexpr ChosenPackBook kChosenPackBooks[] = {
    {6, "D0", "<CorVelleInntroXmlFileVer1.0>", "Intro.xml"},
    {7, "D1", "<CorVelleBook1XmlFileVer1.0>", "Book1.xml"},
    {8, "D2", "<CorVelleBook2XmlFileVer1.0>", "Book2.xml"},
    {9, "D3", "<CorVelleBook3XmlFileVer1.0>", "Book3.xml"},
};

void writeChosenPackBook() {
    core::AppState& s = core::appState();
    for (const ChosenPackBook& book : kChosenPackBooks) {
        // Chosen pack 8, for example, sets "D2", its root tag and "Book2.xml" together.
        if (book.pack == s.chosenPack) {
            s.edition.bookCode = QString::fromLatin1(book.bookCode);
            s.edition.xmlRootTag = QString::fromLatin1(book.rootTag);
            s.edition.xmlFileName = QString::fromLatin1(book.fileName);
            return;
        }
    }
}

}  // namespace

AllPacksMenus::AllPacksMenus(LaunchEngine& engine) : engine_(engine) {
}

void AllPacksMenus::runMenu(const char* menu, int entry) {
    const LaunchAction* action = findLaunchAction(QString::fromLatin1(menu));
    if (action == nullptr) {
        qCWarning(lcLauncher) << "The menu" << menu << "is not available";
        return;
    }
    // The entry goes on unchecked; of the callers here, only partsClick limits its range.
    engine_.press(*action, static_cast<qint16>(entry));
}

void AllPacksMenus::partsClick(int entry) {
    if (entry < 1 || entry > 4)
        return;
    // The book of the chosen pack, written before the disc check with the part's values.
    writeChosenPackBook();
    runMenu("Parts_Click", entry);
}

void AllPacksMenus::gorsewynClick(int entry) {
    runMenu("Gorsewyn_Click", entry);
}

void AllPacksMenus::alvastraClick(int entry) {
    runMenu("Alvastra_Click", entry);
}

void AllPacksMenus::wrenfoldClick(int entry) {
    runMenu("Wrenfold_Click", entry);
}

void AllPacksMenus::sessionClick(int entry) {
    core::appState().edition.invertedArchive = true;
    buttonClickKestovan(entry);
}

void AllPacksMenus::buttonClickKestovan(int session) {
    const LaunchAction* action = findLaunchAction(QStringLiteral("ButtonClickKestovan"));
    // The second test protects front(), which must not be called on an empty list.
    if (action == nullptr || action->books.empty())
        return;
    engine_.openAtPage(*action, action->books.front().button, kestovanPageCode(session));
}

QString kestovanPageCode(int session) {
    // Pads to at least two digits: session 7 gives "AA1U07L01", session 12 "AA1U12L01".
    return QStringLiteral("AA1U%1L01").arg(session, 2, 10, QLatin1Char('0'));
}

QPoint partMenuPoint(QPoint elementPosition, QPoint pointer) {
    return elementPosition + pointer;
}

QPoint courseMenuPoint(QPoint elementPosition, QSize menuSize) {
    // An element at x 300 and a menu 120 wide give x 240.
    return {elementPosition.x() - menuSize.width() / 2, elementPosition.y()};
}

}  // namespace launcher

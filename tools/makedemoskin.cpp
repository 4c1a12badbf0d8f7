// Makes the demo pack's skin: its resource library (every bitmap the start page and the
// windows it opens, the page window and the message box load, and the pictures the demo pages
// draw) and the hover-help library "Help.dll", written with the project's own library writer.
// The libraries of the demo's other packs and editions differ in their start page only.
// The build runs it; the pictures are drawn here, not kept as files.
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>
#include <functional>
#include <optional>

#include "democourse/skin/skins.h"
#include "democourse/style.h"
#include "platform/winlib/dibwriter.h"
#include "platform/winlib/peresources.h"
#include "platform/winlib/peresourcewriter.h"

namespace {

// False when two pictures share a name (names are matched without regard to case).
bool writeLibrary(const QString& path, const democourse::skin::SkinPictures& pictures) {
    platform::PeResourceWriter writer;
    QSet<QString> names;
    for (const democourse::skin::SkinPicture& picture : pictures) {
        if (names.contains(picture.name.toUpper())) {
            std::fprintf(stderr, "makedemoskin: the picture %s is made twice\n", qPrintable(picture.name));
            return false;
        }
        names.insert(picture.name.toUpper());
        writer.add(platform::restype::Bitmap, picture.name, platform::imageToDib(picture.image));
    }
    return writer.writeFile(path);
}

// The start page the library dresses: the product-line pack page unless the command line
// names another; nothing for a name it does not know.
std::optional<democourse::skin::SkinPictures> startPage(QStringList& args) {
    using namespace democourse::skin;
    const qsizetype at = args.indexOf(QStringLiteral("--start-page"));
    if (at < 0)
        return startPagePictures();
    if (at + 1 >= args.size())
        return std::nullopt;
    const QString page = args[at + 1];
    args.remove(at, 2);
    if (page == u"pack")
        return startPagePictures();
    if (page == u"all-packs")
        return allPacksStartPagePictures();
    if (page == u"newer")
        return newerStartPagePictures();
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList args = application.arguments();
    democourse::loadFaces();
    const std::optional<democourse::skin::SkinPictures> firstPage = startPage(args);
    const bool withPictures = args.size() == 5 && args[3] == u"--pictures";
    if (!firstPage || (args.size() != 3 && !withPictures)) {
        std::fprintf(stderr,
                     "usage: makedemoskin [--start-page pack|all-packs|newer] <edition library> "
                     "<hover-help library> [--pictures <folder>]\n");
        return 2;
    }
    using namespace democourse::skin;
    SkinPictures edition = *firstPage;
    for (SkinPictures part :
         {pageWindowPictures(), messageBoxPictures(), learnerWindowPictures(),
          sentenceWindowPictures(), pronunciationWindowPictures(), recorderWindowPictures(), voiceCommandPictures(), progressWindowPictures(), pageObjectPictures(),
          moviePlayerPictures(), dictionaryPictures(), launcherWindowPictures(), helpViewerPictures(),
          rolePlayPictures(), objectDialogPictures()})
        edition.insert(edition.end(), std::make_move_iterator(part.begin()),
                       std::make_move_iterator(part.end()));
    const SkinPictures help = helpLibraryPictures();
    if (!writeLibrary(args[1], edition) || !writeLibrary(args[2], help))
        return 1;
    // For a look at the skin: every picture as a PNG file.
    if (withPictures) {
        QDir().mkpath(args[4]);
        for (const SkinPictures& part : {std::cref(edition), std::cref(help)})
            for (const SkinPicture& picture : part)
                picture.image.save(args[4] + u'/' + picture.name + QStringLiteral(".png"));
    }
    return 0;
}

// Makes the bundled demo course from its text sources (demo/README.md): the course tree of a
// hard-disk copy, and in the program folder the course text archive and the book's progress
// template. The build runs it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "democourse/coursebuilder.h"
#include "democourse/coursesource.h"
#include "democourse/style.h"

namespace {

// Returns the exit status 1, so that main can report and leave in one statement; a wrong argument
// count gives 2 instead.
int fail(const QString& text) {
    std::fprintf(stderr, "makedemocourse: %s\n", qPrintable(text));
    return 1;
}

// Nothing means the file could not be opened; an empty file gives an empty text, which goes on to
// the parser.
std::optional<QString> readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin from the variable, so the variable has to be set
    // first. The fonts loaded below need the application to exist.
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    // The program's own name counts as args[0], so five arguments make six.
    if (args.size() != 6) {
        std::fprintf(stderr,
                     "usage: makedemocourse <sources folder> <course root> <program folder> <work folder> "
                     "<resource library name>\n");
        return 2;
    }
    const QString sources = args[1];
    // The result is left unread: a missing font file costs a warning, and the course is still
    // built with the default face.
    democourse::loadFaces();

    const std::optional<QString> settingsText = readText(sources + QStringLiteral("/course.txt"));
    if (!settingsText)
        return fail(QStringLiteral("cannot read %1/course.txt").arg(sources));
    const democourse::SettingsParse settings = democourse::parseCourseSettings(*settingsText);
    if (!settings.settings)
        return fail(QStringLiteral("course.txt, ") + settings.error);

    std::vector<democourse::Book> books;
    const QDir bookFolder(sources + QStringLiteral("/books"));
    // Sorting by name gives the builder the books in the same order on every run. The names
    // compare as text, so "b10.txt" comes before "b2.txt".
    for (const QString& name : bookFolder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const std::optional<QString> text = readText(bookFolder.filePath(name));
        if (!text)
            return fail(QStringLiteral("cannot read books/") + name);
        democourse::BookParse book = democourse::parseBook(*text);
        if (!book.book)
            return fail(QStringLiteral("books/%1, %2").arg(name, book.error));
        books.push_back(std::move(*book.book));
    }
    // A missing "books" folder ends here too, since its list of entries is empty.
    if (books.empty())
        return fail(QStringLiteral("no book in %1").arg(bookFolder.path()));

    // The dictionary is optional: a course without "dictionary.txt" has none.
    std::optional<democourse::DictionarySource> dictionary;
    // Existence is tested apart from reading, so that only an absent file counts as no dictionary;
    // one that is there but cannot be read or parsed stops the build.
    if (QFileInfo::exists(sources + QStringLiteral("/dictionary.txt"))) {
        const std::optional<QString> text = readText(sources + QStringLiteral("/dictionary.txt"));
        if (!text)
            return fail(QStringLiteral("cannot read %1/dictionary.txt").arg(sources));
        democourse::DictionaryParse parsed = democourse::parseDictionary(*text);
        if (!parsed.source)
            return fail(QStringLiteral("dictionary.txt, ") + parsed.error);
        dictionary = std::move(parsed.source);
    }

    // Relative folders are resolved against the current directory, while the library name is
    // passed on as given. The dictionary goes as a pointer into the local optional, null when
    // there is none.
    const QString error = democourse::buildCourse(
        *settings.settings, books,
        {QDir(args[2]).absolutePath(), QDir(args[3]).absolutePath(), QDir(args[4]).absolutePath(), args[5]},
        dictionary ? &*dictionary : nullptr);
    if (!error.isEmpty())
        return fail(error);
    return 0;
}

/*
 * Converts between a film object's record and the plain values its dialog edits. Reading trims the
 * stored names and turns the picture name into an index into the icon list; writing checks both
 * names against their field widths and then turns the index back into three picture names. Both
 * directions share the one icon list, so its order decides what an icon number means.
 */
#include "movies/linkdialog/movielinkfields.h"

#include "platform/text/codepages.h"

namespace movies {

std::optional<QString> fieldTextRefusal(const QString& what, const QString& name, int width) {
    const std::optional<QByteArray> bytes =
        platform::encodeTextExactly(name, platform::CodePage::Windows1256);
    if (!bytes)
        return QStringLiteral("The %1 holds a character that cannot be stored.").arg(what);
    // The size compared is that of the encoded bytes. Windows-1256 has one byte per character, so
    // the message can speak of characters; a name of exactly `width` bytes still fits.
    if (bytes->size() > width)
        return QStringLiteral("The %1 is longer than %2 characters.").arg(what).arg(width);
    return std::nullopt;
}

const QStringList& movieIcons() {
    static const QStringList icons{
        QStringLiteral("Movie"),   QStringLiteral("Movie1"),  QStringLiteral("MovieI0"),
        QStringLiteral("MovieI1"), QStringLiteral("MovieI2"), QStringLiteral("MovieI3"),
        QStringLiteral("REMovie"), QStringLiteral("Movie5"),
    };
    return icons;
}

int movieIconIndex(const QString& picID) {
    const QString name = coursedata::trimmedFieldText(picID);
    int index = 0;
    for (int i = 0; i < movieIcons().size(); ++i) {
        if (movieIcons()[i].compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    }
    return index;
}

MovieLinkFields readMovieLinkFields(const coursedata::PageObject& object, bool newObject) {
    MovieLinkFields fields;
    if (!newObject) {
        fields.movieFile = coursedata::trimmedFieldText(object.text);
        fields.subtitleFile = coursedata::trimmedFieldText(object.picmask);
        fields.icon = movieIconIndex(object.picID);
    }
    fields.invisible = object.invisible;
    fields.invisibleErshad = object.invisibleErshad;
    return fields;
}

std::optional<QString> writeMovieLinkFields(const MovieLinkFields& fields, coursedata::PageObject& object) {
    // Both names are checked before the first assignment below. A check moved after one would
    // leave the object half written on a refusal.
    if (std::optional<QString> refused = fieldTextRefusal(QStringLiteral("movie file name"), fields.movieFile,
                                                          coursedata::PageObjectTextWidth))
        return refused;
    if (std::optional<QString> refused =
            fieldTextRefusal(QStringLiteral("subtitle file name"), fields.subtitleFile,
                             coursedata::PageObjectPictureNameWidth))
        return refused;
    // An index outside the list falls back to the first icon, "Movie". Index 6 gives "REMovie",
    // and with it "REMovieDown" and "REMovieMove".
    const QString icon = movieIcons().value(fields.icon, movieIcons().front()).trimmed();
    object.text = fields.movieFile;
    object.picmask = fields.subtitleFile;
    object.picID = icon;
    object.picDown = icon + QStringLiteral("Down");
    object.picMove = icon + QStringLiteral("Move");
    object.invisible = fields.invisible;
    object.invisibleErshad = fields.invisibleErshad;
    return std::nullopt;
}

}  // namespace movies

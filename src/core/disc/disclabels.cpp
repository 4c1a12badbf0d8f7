/*
 * Maps a book code to the volume label, disc number and optional prompt title of its disc. The
 * public lookups upper-case the code first, because the comparisons further in respect case.
 * discRow then answers with a fixed row or hands the code to a helper for books whose disc depends
 * on the edition or pack. Several helpers index small tables with the code's last digit, so they
 * rely on discRow having checked the range. Edition, pack and first unit are read from the program
 * state at each call, so the same code can give another disc once the set-up changes.
 */
#include "core/disc/disclabels.h"

#include <QStringList>
#include <optional>

#include "core/editions/editionlookups.h"
#include "core/state/appstate.h"

// The disc tables, keyed by book code. The edition and pack tests inside them stay here rather
// than in the edition behaviour table: which edition and pack ship a book chooses that book's
// disc set, a fact of the discs, not a behaviour of the running program.
namespace core {
namespace {

struct DiscRow {
    QString label;
    qint16 disc = 1;
    QString title;  // empty: the prompt shows the label
};

// Compares whole codes and respects case, so the code must already be in upper case.
bool isOneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
        if (code == QLatin1String(c))
            return true;
    }
    return false;
}

// The digit that ends a code such as "M3"; -1 when the code does not end in one.
int lastDigit(const QString& code) {
    return !code.isEmpty() && code.back().isDigit() ? code.back().digitValue() : -1;
}

// Codes made of a prefix and one digit within a range: "M1" to "M6".
bool isInRange(const QString& code, const QString& prefix, int first, int last) {
    // The size check keeps longer codes out: "GO1" starts with "G" but has three characters, so it
    // does not count as one of "G1" to "G3".
    if (code.size() != prefix.size() + 1 || !code.startsWith(prefix))
        return false;
    const int digit = lastDigit(code);
    // A code without a final digit gives -1, which fails here as long as `first` is 0 or more.
    return digit >= first && digit <= last;
}

// The disc number of a book whose discs alternate by the book's digit: odd 1, even 2.
qint16 oddEvenDisc(const QString& code) {
    return lastDigit(code) % 2 == 1 ? 1 : 2;
}

// The four first units a Relvano pack disc can start with, in the order of its CD numbers.
int relvanoCdNumber(const QString& firstUnit) {
    static const QStringList units = {QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("09"),
                                      QStringLiteral("13")};
    // indexOf gives -1 for an unknown unit, so adding 1 turns that into 0 and the known units into
    // 1 to 4; "09" gives 3.
    return static_cast<int>(units.indexOf(firstUnit)) + 1;  // 0: none of them
}

// The pack number decides first, and only packs without a case of their own reach the common table
// at the end. The code must be "D0" to "D3", since its digit indexes the four-entry tables
// unchecked.
std::optional<DiscRow> corvelleDisc(const QString& code) {
    const EditionSetup& e = appState().edition;
    const int book = lastDigit(code);  // D0 .. D3
    switch (e.packNumber) {
        case 10: return DiscRow{QStringLiteral("Pannix"), 1, {}};
        case 11: return DiscRow{kAllPackDiscLabel, 1, {}};
        case 4: {
            static const qint16 discs[] = {1, 1, 3, 4};
            return DiscRow{QStringLiteral("KVL%1").arg(book + 1), discs[book], {}};
        }
        case 5: {
            static const char* labels[] = {"Ombrith1", "Ombrith2", "Ombrith3", "Ombrithe4"};
            static const char* titles[] = {
                "Ombrith1 Corvelle 3rd Edition Intro", "Ombrith2 Corvelle 3rd Edition Book1",
                "Ombrith3 Corvelle 3rd Edition Book2", "Ombrith4 Corvelle 3rd Edition Book3"};
            static const qint16 discs[] = {1, 1, 3, 4};
            return DiscRow{QString::fromLatin1(labels[book]), discs[book], QString::fromLatin1(titles[book])};
        }
        case 6:
        case 7:
        case 8:
        case 9: {
            // Here the disc follows from the first unit, not from the book: pack 7 with first unit
            // "09" gives "RelvanoPack2CD3". Another first unit means there is no disc to name.
            const int cd = relvanoCdNumber(appState().book.firstUnit);
            if (cd == 0)
                return std::nullopt;
            return DiscRow{QStringLiteral("RelvanoPack%1CD%2").arg(e.packNumber - 5).arg(cd), 1, {}};
        }
        default: break;
    }
    // Pack 3 changes the disc of "D1" alone; its other books go on to the common table.
    if (code == u"D1" && e.packNumber == 3)
        return DiscRow{QStringLiteral("Glintor"), 1, {}};
    // Disc numbers here alternate by book, 1 for "D0" and "D2" and 2 for "D1" and "D3".
    static const char* labels[] = {"Corvel3d_Intro", "Corvel3d_Book1", "Corvel3d_Book2", "Corvel3d_Book3"};
    static const qint16 discs[] = {1, 2, 1, 2};
    return DiscRow{QString::fromLatin1(labels[book]), discs[book], {}};
}

// Edition 11 has one disc whatever the pack, and edition 10 needs a pack listed here. Every other
// combination has no disc, unlike corvelleDisc, which falls back to a common table.
std::optional<DiscRow> gorsewynDisc(const QString& code) {
    const EditionSetup& e = appState().edition;
    if (e.editionId == 11)
        return DiscRow{QStringLiteral("VelmoraGorsewyn"), 1, {}};
    if (e.editionId != 10)
        return std::nullopt;
    const int book = lastDigit(code);  // F1 .. F3
    switch (e.packNumber) {
        case 4: return DiscRow{QStringLiteral("KVL5"), 5, {}};
        case 10: return DiscRow{QStringLiteral("Pannix"), 1, {}};
        case 5: {
            static const char* titles[] = {"Ombrith5 Gorsewyn For Listening Basic",
                                           "Ombrith6 Gorsewyn For Listening Developing",
                                           "Ombrith7 Gorsewyn For Listening Expanding"};
            // Book digits start at 1, so the title index is one lower: "F2" gives label
            // "Ombrith6", disc 6 and the second title.
            return DiscRow{QStringLiteral("Ombrith%1").arg(book + 4), static_cast<qint16>(book + 4),
                           QString::fromLatin1(titles[book - 1])};
        }
        default: return std::nullopt;
    }
}

std::optional<DiscRow> wrenfoldDisc(const QString& code) {
    const EditionSetup& e = appState().edition;
    const int book = lastDigit(code);  // V1 .. V7
    if (e.editionId == 10 && e.packNumber == 10)
        return DiscRow{QStringLiteral("Pannix"), 1, {}};
    if (e.packNumber == 5) {
        // There are five titles for seven possible books, so this test also keeps the index below
        // inside the table. "V3" gives "Ombrith12" with disc 3, while "V6" and "V7" have no disc
        // under this pack.
        if (book > 5)
            return std::nullopt;
        static const char* titles[] = {
            "Ombrith10 Wrenfold Primer Basic", "Ombrith11 Wrenfold Primer Elementary",
            "Ombrith12 Wrenfold Primer Pre-Intermediate", "Ombrith13 Wrenfold Primer Intermediate",
            "Ombrith14 Wrenfold Primer Upper-Intermediate"};
        return DiscRow{QStringLiteral("Ombrith%1").arg(book + 9), static_cast<qint16>(book),
                       QString::fromLatin1(titles[book - 1])};
    }
    return DiscRow{QStringLiteral("WrenPrimer"), 1, {}};
}

// Reached for "J7" and "J8" only. Packs 100 and 300 give both books the same disc, while pack 200
// puts "J7" on disc 1 and "J8" on disc 2.
std::optional<DiscRow> sablewickPackDisc(const QString& code) {
    switch (appState().edition.packSablewick) {
        case 100: return DiscRow{QStringLiteral("Sablewick2"), 1, {}};
        case 200:
            return code == u"J7" ? DiscRow{QStringLiteral("Sablewick3"), 1, {}}
                                 : DiscRow{QStringLiteral("Sablewick4"), 2, {}};
        case 300: return DiscRow{QStringLiteral("Sablewick5"), 1, {}};
        default: return std::nullopt;
    }
}

// Tries the codes family by family and returns at the first match. An empty result means that the
// code is unknown or has no disc under the current edition and pack.
std::optional<DiscRow> discRow(const QString& code) {
    const EditionSetup& e = appState().edition;
    const auto row = [](const char* label, qint16 disc) {
        // The title stays empty, so getDiscLabel falls back to the label even when a title is
        // wanted.
        return DiscRow{QString::fromLatin1(label), disc, {}};
    };
    // Becomes the end of the label for series with one disc label per book, such as "C3" giving
    // "VelmoraDreskavel3".
    const QString digit = code.right(1);

    if (isOneOf(code, {"I0", "I1"}))
        return e.courseVersion == 2 ? row("VelmoraBrevanta1", 1) : row("Intro&Book1", 1);
    if (isOneOf(code, {"I2", "I3"}))
        return e.courseVersion == 2 ? row("VelmoraBrevanta2", 2) : row("Book2&Book3", 2);
    if (code == u"RE")
        return row("Sorbenne", 1);
    if (code == u"R2")
        return row("SORBENNE2", 1);
    if (isOneOf(code, {"T0", "T1", "T6"}))
        return row("Quillon1", 1);
    if (isOneOf(code, {"T2", "T3", "T4", "T7", "T8"}))
        return row("Quillon2", 2);
    if (isOneOf(code, {"P1", "P2"})) {
        if (e.packNumber == 5)
            return code == u"P1"
                       ? DiscRow{QStringLiteral("Ombrith8"), 1, QStringLiteral("Ombrith8 Morvane Book1")}
                       : DiscRow{QStringLiteral("Ombrith9"), 2, QStringLiteral("Ombrith9 Morvane Book2")};
        return e.editionId == 25 ? row("Morvane2", 1) : row("Morvane", 1);
    }
    if (isOneOf(code, {"H0", "H1", "H2", "H5", "H6", "H7"}))
        return row("NewGlenmor1", 1);
    if (isOneOf(code, {"H3", "H4", "H8"}))
        return row("NewGlenmor2", 2);
    if (isInRange(code, QStringLiteral("A"), 0, 3))
        return row("AmericanGlenmor", 1);
    if (code == u"A4")
        return row("AmericanGlenmor2", 2);
    if (isOneOf(code, {"E0", "E1", "E2", "E3", "E4", "E6"}))
        return row("PrelsaSulvet", 1);
    if (isInRange(code, QStringLiteral("L"), 1, 5))
        return row("VelmoraWendrel", 1);
    if (isInRange(code, QStringLiteral("D"), 0, 3))
        return corvelleDisc(code);
    if (isInRange(code, QStringLiteral("F"), 1, 3))
        return gorsewynDisc(code);
    if (isOneOf(code, {"N1", "N2"}))
        return row("VelmoraNewDvx", 1);
    if (isInRange(code, QStringLiteral("S"), 1, 5))
        return row("VelmoraWendrel2", 1);
    if (isInRange(code, QStringLiteral("Y"), 1, 3))
        return row("VelmoraPictavon", 1);
    if (code == u"B1")
        return row("VelmoraHalvoren", 1);
    if (isInRange(code, QStringLiteral("C"), 1, 4))
        return DiscRow{QStringLiteral("VelmoraDreskavel") + digit, 1, {}};
    if (isInRange(code, QStringLiteral("K"), 1, 4))
        return row("VelmoraHobarth", 1);
    // Label and number both come from the digit: "M4" gives "VelmoraNimbrel4" with disc 2.
    if (isInRange(code, QStringLiteral("M"), 1, 6))
        return DiscRow{QStringLiteral("VelmoraNimbrel") + digit, oddEvenDisc(code), {}};
    if (isInRange(code, QStringLiteral("J"), 1, 6))
        return DiscRow{QStringLiteral("Sablewick") + digit, oddEvenDisc(code), {}};
    if (isOneOf(code, {"J7", "J8"}))
        return sablewickPackDisc(code);
    if (isInRange(code, QStringLiteral("V"), 1, 7))
        return wrenfoldDisc(code);
    if (isInRange(code, QStringLiteral("U"), 1, 3))
        return row("VelmoraAlvastra", 1);
    if (isInRange(code, QStringLiteral("G"), 1, 3))
        return DiscRow{QStringLiteral("VelmoraYorvick") + digit, 1, {}};
    if (isOneOf(code, {"W1", "W2"}))
        return row("VelmoraWendrel3", 1);
    if (isInRange(code, QStringLiteral("Z"), 1, 4))
        return DiscRow{QStringLiteral("Zephiran") + digit, 1, {}};
    if (isInRange(code, QStringLiteral("TO"), 1, 6))
        return DiscRow{QStringLiteral("Mirelund") + digit, 1, {}};
    if (isInRange(code, QStringLiteral("WV"), 1, 4))
        return DiscRow{QStringLiteral("Trenmoor") + digit, 1, {}};
    if (code == u"GO1")
        return row("Feldspira1", 1);
    return std::nullopt;
}

}  // namespace

QString getDiscLabel(const QString& bookCode, qint16& discNumber, bool wantTitle) {
    const std::optional<DiscRow> row = discRow(bookCode.toUpper());
    // Returning before `discNumber` is written lets a caller that starts it at 0 tell that no disc
    // was found; CourseDisc::useHardDiskCopy then picks neither folder.
    if (!row || row->label.isEmpty())
        return {};
    discNumber = row->disc;
    return wantTitle && !row->title.isEmpty() ? row->title : row->label;
}

// Book and pack must belong together: "D0" goes with pack 6 and so on up to "D3" with pack 9, so
// "D1" under pack 7 gives "RelvanoPack2". The first unit must also be one of the four that
// relvanoCdNumber knows, the same condition under which corvelleDisc names a single CD.
QString getPackDiscLabel(const QString& bookCode, qint16& discNumber) {
    const QString code = bookCode.toUpper();
    const int book = isInRange(code, QStringLiteral("D"), 0, 3) ? lastDigit(code) : -1;
    if (book < 0 || appState().edition.packNumber != 6 + book ||
        relvanoCdNumber(appState().book.firstUnit) == 0)
        return {};
    discNumber = 1;
    return QStringLiteral("RelvanoPack%1").arg(book + 1);
}

// How many discs an edition's course fills: a fact of its disc set.
int getDiscCount(qint32 editionId) {
    switch (editionId) {
        case 1:
        case 3:
        case 4:
        case 6:
        case 15:
        case 21: return 2;
        case 10: {
            // Only edition 10 depends on the pack, and the pack is that of the current set-up, not
            // one passed in with the id.
            const qint16 pack = appState().edition.packNumber;
            return pack == 4 || pack == 5 || isRelvanoEdition() ? 1 : 2;
        }
        case 2:
        case 5:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 14:
        case 16:
        case 17:
        case 18:
        case 19: return 1;
        default: return 0;
    }
}

}  // namespace core

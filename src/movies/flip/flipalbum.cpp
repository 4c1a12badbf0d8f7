/*
 * Turns page names and window sizes into the plain data of the flip album and keeps track of the
 * spread shown. The two page filters yield the list a FlipAlbum is built on; click picks a side by
 * the spread width, and forward or back moves current_ and returns the turn to draw. The album
 * already stands on the new spread when the turn is returned, so caption names that spread while
 * the folds are still being drawn.
 */
#include "movies/flip/flipalbum.h"

#include <QRegularExpression>

#include "skins/transitions/transitiongrid.h"

namespace movies {
namespace {

// How far a turn runs from its edge: W / 50, rounded.
int turnMargin(int spreadWidth) {
    return skins::roundHalfEven(spreadWidth / 50.0);
}

constexpr int FoldStep = 80;

}  // namespace

FlipGeometry flipGeometry(QSize inner) {
    FlipGeometry g;
    // The width alone sets the spread's size: an inner size of 1200 x 900 gives w 1200, h 800,
    // left 0, top 50 and m 1000. A window flatter than 3:2 gets a negative top.
    g.w = inner.width();
    g.h = skins::roundHalfEven(g.w * 2.0 / 3.0);
    g.left = (inner.width() - g.w) / 2;
    g.top = skins::roundHalfEven((inner.height() - g.h) / 2.0);
    g.m = skins::roundHalfEven(g.w * 5.0 / 6.0);
    return g;
}

std::vector<FoldPosition> foldPositions(int spreadWidth, bool forward) {
    std::vector<FoldPosition> folds;
    const int margin = turnMargin(spreadWidth);
    if (forward) {
        // For W = 1200 the margin is 24, so x runs 1200, 1120, ... 80, which makes 15 folds,
        // reversed down to 640. A fold exactly at the middle counts as reversed here but not on
        // the way back.
        for (int x = spreadWidth; x >= margin; x -= FoldStep)
            folds.push_back({x, 2 * x >= spreadWidth});
    } else {
        for (int x = 0; x <= spreadWidth - margin; x += FoldStep)
            folds.push_back({x, 2 * x > spreadWidth});
    }
    return folds;
}

QString getProperName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QStringList flipPagesOfFolder(const QStringList& fileNames, const QString& bookCode, const QString& letter) {
    // The code and letter are escaped so that they match literally, and the anchors make the whole
    // name count: with code "AB" and letter "C", "ABU01C2.jpg" fits.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(bookCode + QStringLiteral("U")) +
                                            QStringLiteral("..") + QRegularExpression::escape(letter) +
                                            QStringLiteral(".*\\.jpg")),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList pages;
    for (const QString& name : fileNames)
        if (pattern.match(name).hasMatch())
            pages << name;
    return pages;
}

QStringList flipPagesOfIndex(const QStringList& indexNames, const QString& bookCode, const QString& letter) {
    const QString prefix = bookCode + QStringLiteral("U");
    const qsizetype letterAt = prefix.size() + 2;
    QStringList pages;
    for (const QString& stored : indexNames) {
        const QString name = stored.trimmed();
        // The size test comes first so that the letter's position exists. With code "AB" it is
        // index 5, the "C" of "ABU01C2". Only one character is compared, so a longer letter string
        // matches nothing.
        if (name.size() > letterAt && name.startsWith(prefix, Qt::CaseInsensitive) &&
            QStringView(name).mid(letterAt, 1).compare(letter, Qt::CaseInsensitive) == 0)
            pages << name;
    }
    return pages;
}

QString FlipAlbum::caption() const {
    return QStringLiteral("FlipPage -[") + pageName(current_) + QStringLiteral("]");
}

std::optional<FlipTurn> FlipAlbum::click(int x, const FlipGeometry& geometry) {
    return 2 * x >= geometry.w ? forward(geometry.w) : back(geometry.w);
}

bool FlipAlbum::canGoForward() const {
    // The size is signed, so an empty list gives -2 and no turn. With three pages the album still
    // moves from 0 to 2, leaving the right half empty.
    return current_ < pages_.size() - 2;
}

bool FlipAlbum::canGoBack() const {
    return current_ >= 1;
}

std::optional<FlipTurn> FlipAlbum::forward(int spreadWidth) {
    if (!canGoForward())
        return std::nullopt;
    FlipTurn turn;
    // In both directions the first picture takes the lower spread and the second the higher; only
    // the one left on screen differs.
    turn.firstSpread = current_;
    current_ += 2;
    turn.secondSpread = current_;
    turn.forward = true;
    turn.folds = foldPositions(spreadWidth, true);
    turn.shown = shown_ = FlipPicture::Second;
    return turn;
}

std::optional<FlipTurn> FlipAlbum::back(int spreadWidth) {
    if (!canGoBack())
        return std::nullopt;
    FlipTurn turn;
    turn.secondSpread = current_;
    // Cannot fall below 0: current_ starts at 0 and moves by 2, so passing canGoBack means it is
    // at least 2.
    current_ -= 2;
    turn.firstSpread = current_;
    turn.forward = false;
    turn.folds = foldPositions(spreadWidth, false);
    turn.shown = shown_ = FlipPicture::First;
    return turn;
}

}  // namespace movies

#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The flip album's plain model: which pages a lesson part has, which spread is shown, where
// the spread sits in the window and the fold positions of a page turn. The window `FormFlip`
// and the renderer only carry out what it decides.
namespace movies {

// Where the spread sits in a window of a given inner size, recomputed on every resize.
struct FlipGeometry {
    int w = 0;     // spread width W: the window's inner width
    int h = 0;     // spread height H = W x 2/3
    int left = 0;  // L: the inner width minus W, halved (0)
    int top = 0;   // T = (inner height - H) / 2
    int m = 0;     // lift limit M = W x 5/6
    bool operator==(const FlipGeometry&) const = default;
};
FlipGeometry flipGeometry(QSize inner);

// One frame of a turn: the fold's x and whether the turning page is the back of the page that
// is lifted (`Reverse`).
struct FoldPosition {
    int x = 0;
    bool reverse = false;
    bool operator==(const FoldPosition&) const = default;
};
// The fold positions of a turn in 80-pixel steps: forward from W down to W / 50, back from 0
// up to W - W / 50.
std::vector<FoldPosition> foldPositions(int spreadWidth, bool forward);

// Which of the two spread pictures a step leaves on screen.
enum class FlipPicture { First, Second };

// A turn the album decided on: which spread (its left page's index) goes into which picture,
// the folds to draw, and the picture shown at the end.
struct FlipTurn {
    int firstSpread = 0;
    int secondSpread = 0;
    bool forward = true;
    std::vector<FoldPosition> folds;
    FlipPicture shown = FlipPicture::Second;
};

// `GetProperName`: the name before its last "." (the whole name when it has none).
QString getProperName(const QString& name);

// Design mode: the author's files of the book's folder (names, in the folder's order by name)
// that match book code + "U" + "??" + the lesson part's letter + "*.jpg", without regard to case.
QStringList flipPagesOfFolder(const QStringList& fileNames, const QString& bookCode, const QString& letter);
// Learner mode: the picture index's names (trimmed) that begin with book code + "U" and whose
// character after the two unit characters is the lesson part's letter, both without regard to
// case, in index order.
QStringList flipPagesOfIndex(const QStringList& indexNames, const QString& bookCode, const QString& letter);

// The pages and the spread shown: pages c (left) and c + 1 (right), c always even.
class FlipAlbum {
public:
    explicit FlipAlbum(QStringList pages = {}) : pages_(std::move(pages)) {}

    const QStringList& pages() const { return pages_; }
    // c: the index of the left page of the spread shown.
    int current() const { return current_; }
    // The page at that index; empty past the list (an empty half).
    QString pageName(int index) const { return pages_.value(index); }
    // "FlipPage -[", the name of page c, "]".
    QString caption() const;
    // The picture that holds the spread shown (the first until a turn).
    FlipPicture shownPicture() const { return shown_; }

    // Whether a spread follows the one shown, and whether one comes before it.
    bool canGoForward() const;
    bool canGoBack() const;

    // A click at x of the window: forward on the right half (x >= W / 2), back on the left
    // half. Nothing when there is no spread that way.
    std::optional<FlipTurn> click(int x, const FlipGeometry& geometry);
    std::optional<FlipTurn> forward(int spreadWidth);
    std::optional<FlipTurn> back(int spreadWidth);

private:
    QStringList pages_;
    int current_ = 0;
    FlipPicture shown_ = FlipPicture::First;
};

}  // namespace movies

#pragma once
#include "contracts/mediaviewers.h"
#include "movies/flip/formflip.h"

namespace core {
class PathManager;
}

namespace movies {

// The flip album's pages of the current book and lesson part, with their loader. Design mode:
// the author's JPEG files in the program folder's "123.tzh\" + book code folder, read from
// there. Learner mode: the picture index's pages, each taken out of the book's picture archive
// straight into memory (the Windows program wrote each page to a temp file and left it there).
// The sounds are left to the caller.
FlipAlbumSource flipAlbumPages(const core::PathManager& paths, const contracts::FlipAlbumRequest& request);

}  // namespace movies

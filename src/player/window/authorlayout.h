#pragma once

namespace player {

struct PageWindowControls;

// In design mode the window's own author buttons ("Check answer", "Save", "Props", "Del Cav",
// "Del Extra Controls", the "ReadOnly" box, "Prev", "Next", "Show Tags" and the two boxes
// below them) stand where the window's design puts them: in the column of the authoring panel
// `Picture1`, over its tools. This moves each of them that overlaps the panel into a column of
// their own just left of it, in the design's order, each as wide as its caption needs, and makes
// the panel's tools as wide as their captions need (the panel keeps its right edge), so that
// every tool of the panel shows whole and takes its own clicks.
void placeAuthorControls(PageWindowControls& controls);

}  // namespace player

#pragma once

namespace player {

struct PageWindowControls;

// In design mode the window's own author buttons ("Check answer", "Save", "Props", "Del Cav",
// "Del Extra Controls", the "ReadOnly" box, "Prev", "Next", "Show Tags" and the scroll-value
// box below them) stand where the window's design puts them: in the column of the authoring panel
// `Picture1`, over its tools. This moves each of them that overlaps the panel (or the page
// surface) into a column of their own just left of it, in the design's order, each as wide as
// its caption needs, and makes the panel's tools as wide as their captions need (the panel keeps
// its right edge), so that every tool of the panel shows whole and takes its own clicks. The
// author's read-outs round the page's foot, the file-name box `Text1`, the meaning box
// `LabelMeaning2` and the audio position `LabelPos`, follow at the column's foot, as wide as the
// column: at their design places the large layout's page and the default style's tool row,
// volume and audio slider reach over them.
void placeAuthorControls(PageWindowControls& controls);

}  // namespace player

// ReaderManager: loads the UI editor's layout files ("folder/name.csb") and fits them to the
// window.
//
// Every screen is drawn for one design size (w x h, 1024 x 680 for the screens, 680 x 1024 for
// the portrait pop-ups). A loaded layout is fitted in this order: the scale rule (SCALETYPE) is
// applied, the node's resulting horizontal and vertical scale are read (sx, sy), its position is
// reset to (0, 0), then the placement (ALIGNTYPE) is applied with W x H the window size (read
// afresh on every call; window pixels, no design resolution) and W' = sx * w, H' = sy * h the
// scaled design size:
//
//   ALIGNTYPE  anchor set   position
//   2 centre       (0.5,0.5)  (W/2, H/2)
//   3 bottom left  (0, 0)     (0, 0)
//   4 top left     unchanged  (0, H - H')
//   5 left middle  unchanged  (0, (H - H') / 2)
//   6 top centre   unchanged  ((W - W') / 2, H - H')
//   7 bottom right unchanged  (W - W', 0)
//   8 top right    unchanged  (W - W', H - H')
//   9 right middle unchanged  (W - W', (H - H') / 2)
//   10 bottom ctr  (0.5, 0)   (W/2, 0)
//   other          unchanged  (0, 0)
// (4 to 9 assume the editor's default root anchor (0, 0).)
//
// Failure: a layout that is missing or malformed is logged by the engine's reader ("missing
// layout: NAME" / "bad layout: NAME: REASON"); the operations then answer an empty plain node
// of the design size (w x h), fitted the same way, so callers never receive null. Its children
// lookups answer null.
//
// Timelines started here carry the action tag kTimelineTag (1101) so that views can find or stop
// them by tag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Node;
class Timeline;
}  // namespace eng

// How a loaded layout is scaled for the design size (w, h). Any other value: no scaling (the
// layout keeps its own scale).
enum SCALETYPE : int {
    SCALE_NONE = 1,
    SCALE_COVER = 2,        // uniform ScreenFit::getScreenBigScale(w, h)
    SCALE_FIT = 3,          // uniform ScreenFit::getScreenSmallScale(w, h)
    SCALE_STRETCH = 4,      // x: getScreenFullScaleX(w), y: getScreenFullScaleY(h)
    SCALE_FULL_WIDTH = 5,   // uniform getScreenFullScaleX(w)
    SCALE_FULL_HEIGHT = 6,  // uniform getScreenFullScaleY(h)
};

// Where the scaled layout is placed (table above). Any other value: left at (0, 0).
enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER = 2,
    ALIGN_BOTTOM_LEFT = 3,
    ALIGN_TOP_LEFT = 4,
    ALIGN_LEFT_CENTER = 5,
    ALIGN_TOP_CENTER = 6,
    ALIGN_BOTTOM_RIGHT = 7,
    ALIGN_TOP_RIGHT = 8,
    ALIGN_RIGHT_CENTER = 9,
    ALIGN_BOTTOM_CENTER = 10,
};

class ReaderManager {
public:
    static constexpr int kTimelineTag = 1101;

    // Loads the layout at `path` and fits it (see above). Answers the autoreleased root, added
    // nowhere.
    static eng::Node* getNodeFromStudio(const std::string& path, ALIGNTYPE align, SCALETYPE scale,
                                        float w, float h);
    // The same for the bytes of a layout file.
    static eng::Node* getNodeFromStudio(const std::vector<uint8_t>& data, ALIGNTYPE align,
                                        SCALETYPE scale, float w, float h);
    // Loads and fits the node as getNodeFromStudio does, then runs the file's timeline on it,
    // tagged kTimelineTag and started from frame 0, looping when `loop` is true, else played once
    // (it then holds its last frame and stays findable by the tag).
    static eng::Node* getActionNodeFromStudio(const std::string& path, ALIGNTYPE align,
                                              SCALETYPE scale, bool loop, float w, float h);
    // The file's timeline, tagged kTimelineTag and started from frame 0 (looping or once), run on
    // no node. A missing file gives an empty timeline.
    static eng::Timeline* getActionFromStudio(const std::string& path, bool loop);

private:
    // The fitting step: applies the scale rule and the placement to `node`.
    static void fitNode(eng::Node* node, ALIGNTYPE align, SCALETYPE scale, float w, float h);
};

// Builds node trees from parsed layout documents.
//
// Each node is made by its kind: "node" a plain Node, "sprite" Sprite::create(picture), "text"
// Text::create(string, font, fontSize), "loadingbar" LoadingBar::create(picture, percent),
// "particle" ParticleSystem::create(file); missing pictures and particle files get the widgets'
// own fallbacks (placeholder picture, empty system) and log lines. Then every common field is set
// from the file, or to the format's default where the file leaves it out (the defaults are
// Node's: position (0, 0), scale 1, rotation 0, opacity 255, visible, white, z 0, tag -1, name ""),
// except that:
//   - the anchor is always set: the file's, else (0, 0) for plain nodes and (0.5, 0.5) for the
//     other kinds;
//   - cascading (opacity and colour) is on unless the file says "cascade": false;
//   - the timeline id is stored with Node::setTimelineId.
// A "size" replaces the content size the kind gave (for text with content adapt off it becomes
// the text area, as Text defines; with adapt on it has no effect). Children are added in file
// order with their "z" as local z order. The root's content size is the design size.
#pragma once

#include "engine/layout/layout_document.h"

namespace eng {

class Node;

// An autoreleased root, added nowhere.
Node* buildLayout(const LayoutDocument& doc);

}  // namespace eng

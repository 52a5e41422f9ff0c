// The renderer: draws a node tree into a Canvas.
//
// renderNode() visits `root` and its subtree in drawing order: for each visible node, first its
// children with a negative local z, then the node's own draw(), then its other children (children
// are kept sorted by z, then arrival). A hidden node hides its whole subtree. Each draw() gets
//   world   = base x root's node-to-parent x ... x the node's node-to-parent,
//   opacity = the node's displayed opacity, colour = its displayed colour (node.h's cascading
//             rules, taken from the node's real ancestors at the moment of the call).
// The parents of `root` add nothing to the transform: `base` stands in for them.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

namespace eng {

class Canvas;
class Node;
class Scene;

void renderNode(Canvas& canvas, Node* root, const Affine& base);

// The whole window (Engine::instance().windowSize(), rounded to whole pixels): opaque black, then
// the scene drawn with the identity as base. Answers an autoreleased image (rows top-down); a null
// scene gives the black window. A window of zero size gives an empty image.
Image* renderScene(Scene* scene);

// Renders the running scene and writes it as a PNG to `fullPath` (used as it is), deflated at
// `compressionLevel` (Image::savePng). False (and a log line) when nothing runs or the file
// cannot be written.
bool saveScreenshot(const std::string& fullPath, int compressionLevel = Image::kPngDefaultCompression);

}  // namespace eng

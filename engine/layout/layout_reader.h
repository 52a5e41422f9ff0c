// LayoutReader: loads layout files into node trees and their timelines.
//
// Names: the code names a layout "folder/name.csb"; its file is "folder/name.csb.json" (the
// reader appends ".json"; a name already ending in ".json" is used as it is), looked up through
// Files (asset roots, then search paths). The format is described in assets/LAYOUT_FORMAT.md.
//
// Failures never crash and answer null: a file that is not found logs "missing layout: NAME",
// one that does not parse or breaks the format's rules (wrong types, numbers out of range,
// nesting deeper than LayoutLimits::kMaxDepth, negative sizes, ...) logs
// "bad layout: NAME: REASON" (tag "layout"). Buffers are named "buffer" in those lines unless a
// label is given.
//
// Documents loaded by name are kept in the LayoutCache; buffers are parsed on every call.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

class Node;
class Timeline;

class LayoutReader {
public:
    // The layout's node tree: an autoreleased root added nowhere, whose content size is the
    // file's design size (see layout_builder.h for how nodes are made).
    static Node* load(const std::string& name);
    static Node* loadFromBuffer(const void* data, size_t size, const std::string& label = "buffer");

    // A fresh Timeline over the file's timeline on every call, not playing and not tagged (the
    // caller runs it on the loaded root, sets its tag and starts it). A valid file without a
    // timeline gives an empty one (last frame 0, no tracks).
    static Timeline* loadTimeline(const std::string& name);
    static Timeline* loadTimelineFromBuffer(const void* data, size_t size, const std::string& label = "buffer");

    // "folder/name.csb" -> "folder/name.csb.json".
    static std::string fileName(const std::string& name);
};

}  // namespace eng

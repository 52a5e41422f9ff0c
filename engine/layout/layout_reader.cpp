/*
 * Turns a layout name or a raw buffer into a document, then hands it to the tree builder or to a
 * new Timeline; by-name calls go through LayoutCache, buffer calls go to the parser, and both
 * return null when no document comes back.
 */
#include "engine/layout/layout_reader.h"

#include "engine/layout/layout_builder.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/timeline.h"

namespace eng {
std::string LayoutReader::fileName(const std::string& name) {
    static const std::string kSuffix = ".json";
    // The length test must come first: for a name shorter than the suffix the subtraction would
    // wrap around, and compare would throw std::out_of_range.
    if (name.size() >= kSuffix.size() && name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
        return name;
    return name + kSuffix;
}

Node* LayoutReader::load(const std::string& name) {
    auto doc = LayoutCache::get().document(name);
    return doc ? buildLayout(*doc) : nullptr;
}

Node* LayoutReader::loadFromBuffer(const void* data, size_t size, const std::string& label) {
    auto doc = parseLayoutBuffer(data, size, label);
    return doc ? buildLayout(*doc) : nullptr;
}

Timeline* LayoutReader::loadTimeline(const std::string& name) {
    auto doc = LayoutCache::get().document(name);
    return doc ? Timeline::create(doc->timeline) : nullptr;
}

Timeline* LayoutReader::loadTimelineFromBuffer(const void* data, size_t size, const std::string& label) {
    auto doc = parseLayoutBuffer(data, size, label);
    return doc ? Timeline::create(doc->timeline) : nullptr;
}

}  // namespace eng

// LayoutCache: the parsed documents of the layouts loaded so far, keyed by layout name.
//
// A document is read and parsed on its first use and kept until purge() (run by
// Engine::purgeCachedData()) or Engine::reset(). Files that are missing or malformed are not
// kept: each attempt reads the file again and logs again. Keys are the names callers pass, so
// after changing asset roots or search paths purge the cache.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/layout/layout_document.h"
#include "engine/scene/engine.h"

namespace eng {

class LayoutCache : public Service {
public:
    static LayoutCache& get();

    // The document of the layout "folder/name.csb" (file "folder/name.csb.json", found through
    // Files). Null, with the log line "missing layout: NAME" or "bad layout: NAME: REASON" (tag
    // "layout"), when the file is not found or does not parse.
    std::shared_ptr<const LayoutDocument> document(const std::string& name);

    bool contains(const std::string& name) const { return docs_.count(name) != 0; }
    size_t size() const { return docs_.size(); }
    void purge() override { docs_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> docs_;
};

// Parses a layout file's bytes; null and the line "bad layout: LABEL: REASON" when it fails.
std::shared_ptr<const LayoutDocument> parseLayoutBuffer(const void* data, size_t size, const std::string& label);

}  // namespace eng

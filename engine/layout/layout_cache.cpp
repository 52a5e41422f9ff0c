/*
 * Loads layout files into shared read-only documents: LayoutCache::document() answers from docs_,
 * or else finds and reads the file and hands its bytes to parseLayoutBuffer(), which logs the
 * reason and answers null when parsing fails.
 */
#include "engine/layout/layout_cache.h"

#include "engine/base/log.h"
#include "engine/layout/layout_reader.h"
#include "engine/platform/files.h"

namespace eng {

std::shared_ptr<const LayoutDocument> parseLayoutBuffer(const void* data, size_t size, const std::string& label) {
    // Filled while mutable, then returned as a pointer to const; on failure the half-filled
    // document is freed here.
    auto doc = std::make_shared<LayoutDocument>();
    std::string reason;
    if (!parseLayout(static_cast<const char*>(data), size, *doc, reason)) {
        logWrite(LogLevel::Warn, "layout", "bad layout: %s: %s", label.c_str(), reason.c_str());
        return nullptr;
    }
    return doc;
}

LayoutCache& LayoutCache::get() { return Engine::instance().service<LayoutCache>(); }

std::shared_ptr<const LayoutDocument> LayoutCache::document(const std::string& name) {
    auto it = docs_.find(name);
    if (it != docs_.end()) return it->second;
    Files& files = Files::get();
    const std::string path = files.fullPath(LayoutReader::fileName(name));
    std::string text;
    // Checked first so that a missing file gives only our own line.
    if (path.empty() || !files.readText(path, text)) {
        logWrite(LogLevel::Warn, "layout", "missing layout: %s", name.c_str());
        return nullptr;
    }
    auto doc = parseLayoutBuffer(text.data(), text.size(), name);
    // The map and the callers share ownership, so a document still in use outlives purge().
    if (doc) docs_.emplace(name, doc);
    return doc;
}

}  // namespace eng

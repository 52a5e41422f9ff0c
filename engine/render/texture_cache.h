// TextureCache: the engine's textures loaded from picture files, keyed by full path, so two
// names that resolve to one file share one texture.
//
//   Texture* t = Engine::instance().service<TextureCache>().get("common/logo.png");
//
// get(name) resolves the name through Files (asset roots, then search paths; absolute paths as
// they are), answers the cached texture or decodes the file and caches it. A name that is not
// found, or a file that cannot be decoded, writes the log line "missing picture: NAME" (NAME as
// given) and answers a fresh, autoreleased placeholder texture (see texture.h) whose filePath() is NAME;
// it is not cached, so a later call tries the file again. get() never answers null.
//
// purge(), run by Engine::purgeCachedData(), drops the entries nobody else references; textures
// held by sprites (or anyone else) stay cached and keep their pixels. Engine::reset() destroys
// the cache with the other services.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace eng {

class TextureCache : public Service {
public:
    static TextureCache& instance() { return Engine::instance().service<TextureCache>(); }

    Texture* get(const std::string& name);
    // The cached texture of that file, or null; never loads.
    Texture* find(const std::string& name) const;
    size_t size() const { return entries_.size(); }

    void purge() override;

private:
    std::unordered_map<std::string, RefPtr<Texture>> entries_;
};

}  // namespace eng

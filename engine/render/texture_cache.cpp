/*
 * Shares decoded pictures by resolved path: get() fills the map, find() only reads it, and purge()
 * relies on the map owning one reference per entry.
 */
#include "engine/render/texture_cache.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"

namespace eng {

Texture* TextureCache::get(const std::string& name) {
    const std::string path = Files::get().fullPath(name);
    if (!path.empty()) {
        auto it = entries_.find(path);
        if (it != entries_.end()) return it->second.get();
        RefPtr<Image> image = RefPtr<Image>::adopt(new Image);
        if (image->initWithImageFile(path)) {
            RefPtr<Texture> texture = RefPtr<Texture>::adopt(new Texture);
            texture->initWithImage(image.get());
            // The map's reference outlives the local one, so the raw pointer returned stays valid
            // while the entry does.
            entries_.emplace(path, texture);
            return texture.get();
        }
    }
    log("missing picture: %s", name.c_str());
    Texture* placeholder = Texture::createPlaceholder();
    placeholder->setFilePath(name);
    return placeholder;
}

Texture* TextureCache::find(const std::string& name) const {
    const std::string path = Files::get().fullPath(name);
    // An unresolved name gives an empty path, which get() never stores, so the answer is null.
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : it->second.get();
}

void TextureCache::purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->referenceCount() == 1)
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng

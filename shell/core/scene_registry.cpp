/*
 * Stores one entry per scene number in a single registry created on first use.
 */
#include "shell/core/scene_registry.h"

#include <utility>

SceneRegistry& SceneRegistry::get() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::add(CURRENTSCENE scene, std::function<eng::Node*()> create, SceneAd ad,
                        std::function<void(eng::Node*)> leaving) {
    entries_[scene] = SceneEntry{std::move(create), ad, std::move(leaving)};
}

const SceneEntry* SceneRegistry::find(CURRENTSCENE scene) const {
    // Looking up with find instead of indexing keeps unknown scenes from gaining empty entries.
    auto it = entries_.find(scene);
    return it == entries_.end() ? nullptr : &it->second;
}

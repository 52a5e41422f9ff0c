// The game's scene numbers, and SceneRegistry: what the scene switcher builds for each of them.
//
// The layers that own scenes fill the registry through explicit register functions that the
// application object calls at every launch (registerCareScenes() and the like). There is no
// registration from static initialisers: a static library drops the objects nothing refers to.
// Entries outlive a game reset; registering a scene again replaces its entry.
#pragma once

#include <functional>
#include <map>

namespace eng {
class Node;
}

enum CURRENTSCENE : int {
    SCENE_NONE = 0,  // before the first switch
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 3,
    SCENE_TROPHY = 4,
    SCENE_JIUZHI = 5,
    SCENE_SPA = 6,
    SCENE_CAIGOU = 7,
    SCENE_WEISHI = 8,
    SCENE_TOUFA = 9,
    SCENE_HUAZHUANG = 10,
    SCENE_ZHUANGBAN = 11,
    SCENE_MAAN = 12,
    SCENE_ZHANSHI = 13,
};

// The full-screen ad the switcher asks for just before it builds a scene's view.
enum class SceneAd { None, Interstitial, Splash };

struct SceneEntry {
    // Builds the scene's view: an autoreleased node, or null when building fails.
    std::function<eng::Node*()> create;
    SceneAd ad = SceneAd::None;
    // Optional. Runs 0.2 s after a switch away from this scene began, with MainLayer's current
    // view at that moment (null, this scene's view, or already the next scene's).
    std::function<void(eng::Node*)> leaving;
};

class SceneRegistry {
public:
    static SceneRegistry& get();

    // Enters (or replaces) the scene's entry.
    void add(CURRENTSCENE scene, std::function<eng::Node*()> create, SceneAd ad = SceneAd::None,
             std::function<void(eng::Node*)> leaving = nullptr);
    // The scene's entry; null when none is registered (the switcher then builds nothing).
    const SceneEntry* find(CURRENTSCENE scene) const;

private:
    std::map<int, SceneEntry> entries_;
};

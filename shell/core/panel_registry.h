// PanelRegistry: the pop-up panels that the core opens but a higher layer defines: the exit
// dialog of the Back key (MainLayer), the privacy-policy text (SDKManager::onYinSiZhengCe) and
// the pop-up of a newly opened trophy (TrophyManager::getIsNewOpenTrophy). The defining layer
// registers a factory for each at launch (services: registerServicePanels; the application:
// registerAppScenes; both called by the application object). Entries outlive a game reset; registering again replaces.
#pragma once

#include <functional>
#include <map>

namespace eng {
class Node;
}

enum class Panel { Exit, PolicyText, TrophyOpen };

class PanelRegistry {
public:
    static PanelRegistry& get();

    void add(Panel panel, std::function<eng::Node*()> create);
    // A new panel (autoreleased), or null with a log line when none is registered or building
    // fails.
    eng::Node* create(Panel panel) const;

private:
    std::map<Panel, std::function<eng::Node*()>> factories_;
};

/*
 * Maps each panel kind to a factory and runs it on request.
 */
#include "shell/core/panel_registry.h"

#include <utility>

#include "engine/base/log.h"

PanelRegistry& PanelRegistry::get() {
    static PanelRegistry registry;
    return registry;
}

void PanelRegistry::add(Panel panel, std::function<eng::Node*()> create) { factories_[panel] = std::move(create); }

eng::Node* PanelRegistry::create(Panel panel) const {
    auto it = factories_.find(panel);
    // An empty function counts as unregistered. A factory's own null is passed on, so callers
    // check the result.
    if (it == factories_.end() || !it->second) {
        eng::log("PanelRegistry: no panel %d registered", static_cast<int>(panel));
        return nullptr;
    }
    return it->second();
}

// Scene and Layer: window-sized nodes at (0, 0) with anchor (0, 0).
#pragma once

#include "engine/scene/node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
};

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

}  // namespace eng

/*
 * Gives scenes and layers the engine's window size, read once at construction.
 */
#include "engine/scene/scene.h"

#include "engine/scene/engine.h"

namespace eng {

Scene::Scene() { setContentSize(Engine::instance().windowSize()); }

Layer::Layer() { setContentSize(Engine::instance().windowSize()); }

}  // namespace eng

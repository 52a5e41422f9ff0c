/*
 * Runs frames over one scene and passes frame steps and node events to the services in creation
 * order. runFirstScene() takes a reference on the scene, which reset() gives back during teardown.
 * Work queued with post() waits in posted_ until a frame picks it up.
 */
#include "engine/scene/engine.h"

#include "engine/scene/scene.h"

namespace eng {

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

void Engine::runFirstScene(Scene* scene) {
    if (scene_ || !scene) return;
    scene_ = scene;
    scene_->retain();
    scene_->onEnter();
}

void Engine::post(std::function<void()> work) { posted_.push_back(std::move(work)); }

void Engine::runFrame(float dt) {
    if (loopStopped_) return;
    inFrame_ = true;
    ++frame_;
    time_ += dt;

    // 1. input
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->frameInput(dt);
    // 2. posted work, then services' deliveries
    std::vector<std::function<void()>> work;
    // Taken out first: a closure that posts again adds to the emptied posted_, not to the list
    // being walked, and that work runs next frame.
    work.swap(posted_);
    for (auto& w : work) w();
    // By index, since a hook may create a service and grow order_, which would invalidate
    // iterators; the newcomer is reached in this same loop.
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->framePosted(dt);
    // 3. per-frame updates, 4. timers, 5. actions
    scheduler_.runUpdates(dt, frame_);
    scheduler_.runTimers(dt, frame_);
    actions_.step(dt, frame_);
    // 6. render commands
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->frameRender();
    // 7. pool
    AutoreleasePool::instance().drain();
    inFrame_ = false;
}

void Engine::purgeCachedData() {
    ++purges_;
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->purge();
}

void Engine::notifyExited(Node* n) {
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->nodeExited(n);
}

void Engine::notifyCleanedUp(Node* n) {
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->nodeCleanedUp(n);
}

void Engine::notifyPaused(Node* n) {
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->nodePaused(n);
}

void Engine::notifyDestroyed(Node* n) {
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->nodeDestroyed(n);
}

void Engine::reset() {
    if (scene_) {
        Scene* s = scene_;
        // Cleared first, so runningScene() is already null in the exit and cleanup hooks.
        scene_ = nullptr;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        s->release();
    }
    actions_.clear();
    scheduler_.clear();
    AutoreleasePool::instance().drain();
    while (!order_.empty()) {
        Service* last = order_.back();
        // Newest service first. Taking it off order_ before destroying it keeps notifications from
        // reaching it meanwhile.
        order_.pop_back();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second.get() == last) {
                services_.erase(it);
                break;
            }
    }
    // Drains again for objects the service destructors autoreleased.
    AutoreleasePool::instance().drain();
    posted_.clear();
    loopStopped_ = false;
    inFrame_ = false;
    frame_ = 0;
    time_ = 0.0;
    purges_ = 0;
    safeAreaX_ = 0.f;
    frameInterval_ = 1.f / 60.f;
    showStats_ = false;
    view_ = View{};
}

}  // namespace eng

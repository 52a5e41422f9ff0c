// The engine: the running scene, the window, the frame loop and the services of the other
// modules (touch dispatch, audio, HTTP, ...), which register themselves on first use.
//
// A frame, runFrame(dt), is in this order:
//   1. queued input (services' frameInput)
//   2. posted main-thread work: posted closures, then services' framePosted (HTTP replies,
//      calls from the Java side)
//   3. per-frame updates
//   4. timers
//   5. actions
//   6. queued render commands (services' frameRender)
//   7. autorelease pool drain
// While the loop is stopped (the app is in the background) no frame runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/application.h"
#include "engine/scene/scheduler.h"

namespace eng {

class Node;
class Scene;

// A module's per-engine state. Created on first use by Engine::service<T>(), destroyed by
// Engine::reset(). Hooks are called in the order the services were created.
class Service {
public:
    virtual ~Service() = default;
    virtual void frameInput(float dt) {}
    virtual void framePosted(float dt) {}
    virtual void frameRender() {}
    // Node notifications, sent only for nodes that carry listener marks.
    virtual void nodeExited(Node* node) {}
    virtual void nodeCleanedUp(Node* node) {}
    virtual void nodePaused(Node* node) {}
    virtual void nodeDestroyed(Node* node) {}
    // purgeCachedData(): drop what can be loaded again.
    virtual void purge() {}
};

class Engine {
public:
    static Engine& instance();

    // ---- window
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size s) { windowSize_ = s; }
    float safeAreaOriginX() const { return safeAreaX_; }
    void setSafeAreaOriginX(float x) { safeAreaX_ = x; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float s) { frameInterval_ = s; }
    // The window's view: headless, creating it only records the title.
    const View& view() const { return view_; }
    void createView(const std::string& title) { view_ = View{true, title}; }
    bool frameStatsShown() const { return showStats_; }
    void setFrameStatsShown(bool on) { showStats_ = on; }

    // ---- scene: the first scene runs at once (its enter hook runs before this returns)
    void runFirstScene(Scene* scene);
    Scene* runningScene() const { return scene_; }

    // ---- the loop
    void runFrame(float dt);
    void stopLoop() { loopStopped_ = true; }
    void startLoop() { loopStopped_ = false; }
    bool isLoopStopped() const { return loopStopped_; }
    // Number of the frame being run, or of the last one run between frames; 0 before the first.
    uint64_t frameIndex() const { return frame_; }
    // Seconds of frames run since start (or since the last reset).
    double time() const { return time_; }
    bool inFrame() const { return inFrame_; }

    // Work for the main thread, run in step 2 of the next frame (or this one, when posted before
    // step 2 has begun).
    void post(std::function<void()> work);

    void purgeCachedData();
    unsigned purgeCount() const { return purges_; }

    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }

    template <class T>
    T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        order_.push_back(owned.get());
        services_.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* findService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Node notifications fan out to the services.
    void notifyExited(Node* n);
    void notifyCleanedUp(Node* n);
    void notifyPaused(Node* n);
    void notifyDestroyed(Node* n);

    // Tears everything down: the running scene, actions, timers, services, the pool.
    void reset();

private:
    Engine() = default;

    Size windowSize_{1024, 680};
    float safeAreaX_ = 0.f;
    float frameInterval_ = 1.f / 60.f;
    bool showStats_ = false;
    View view_;
    Scene* scene_ = nullptr;
    bool loopStopped_ = false;
    bool inFrame_ = false;
    uint64_t frame_ = 0;
    double time_ = 0.0;
    unsigned purges_ = 0;
    std::vector<std::function<void()>> posted_;
    ActionManager actions_;
    Scheduler scheduler_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> order_;
};

}  // namespace eng

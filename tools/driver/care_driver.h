// What the care screens' drivers share: a scene view of type View with its tool bar of type Bar
// (CareSceneView and CareToolBarView subclasses, games/care/), its layout by name paths, its
// tools by name, its pop-ups and its first dialogue bubble.
//
// All lookups are of the screen as it stands now (null when another screen stands); nothing is
// cached across frames, so a scene switch never leaves a driver holding a freed node.
#pragma once

#include <functional>
#include <string>

#include "tools/driver/driver.h"

namespace drive {

// How a step that opens a pop-up ends:
//   Report  removes the pop-up and sends its report to the scene at once, as its own closing
//           would (tests of the scene that do not test the pop-up);
//   Play    plays the pop-up by touch and waits for it to close and the bar to come back;
//   Leave   returns with the pop-up open.
enum class Popup { Report, Play, Leave };

template <class View, class Bar>
class CareDriver : public Driver {
  public:
    CareDriver() = default;
    explicit CareDriver(const Driver& on) : Driver(on) {}

    static View* view() { return showing<View>(); }
    static Bar* bar() {
        View* v = view();
        return v ? v->getToolView() : nullptr;
    }
    // A node of the scene's layout (its UI node) by name path (children steps).
    static eng::Node* ui(const std::string& path) {
        View* v = view();
        return v ? v->findUI(path) : nullptr;
    }
    // A tool of the bar by its name.
    static eng::Node* tool(const std::string& name) {
        Bar* b = bar();
        return b ? b->getTool(name) : nullptr;
    }
    static eng::Node* textNode() { return ui("dhk_root/dhk1/text"); }

    using Driver::pick;
    using Driver::tap;
    // Picks the bar's tool `name` (Driver::pick on its centre); false without such a tool.
    bool pick(const std::string& name) { return pick(tool(name)); }
    // Taps the bar's tool `name`; throws without it.
    void tapTool(const std::string& name) {
        eng::Node* t = tool(name);
        if (!t) fail("no tool " + name);
        tap(t);
    }

    // The first open pop-up of type T on the scene view / how many are open.
    template <class T>
    static T* popup() {
        if (View* v = view())
            for (eng::Node* n : v->getChildren())
                if (auto* p = dynamic_cast<T*>(n)) return p;
        return nullptr;
    }
    template <class T>
    static int popupCount() {
        int k = 0;
        if (View* v = view())
            for (eng::Node* n : v->getChildren()) k += dynamic_cast<T*>(n) != nullptr;
        return k;
    }
    // Removes the open pop-up of type T and reports `event` to the scene, as its closing would;
    // false when none is open.
    template <class T>
    bool reportPopup(const std::string& event) {
        T* p = popup<T>();
        if (!p) return false;
        p->removeFromParent(true);
        view()->callback(event);
        return true;
    }
    // Waits (up to 2 s) for a pop-up of type T to open; throws when none does.
    template <class T>
    T* waitForPopup(const std::string& what) {
        T* p = nullptr;
        if (!waitFor([&] { return (p = popup<T>()) != nullptr; }, 2.0)) fail(what + " did not open");
        return p;
    }

    // Calls fn on each child of the layout node at `path` (a snapshot); throws when it is missing.
    void each(const std::string& path, const std::function<void(eng::Node*)>& fn) {
        eng::Node* parent = ui(path);
        if (!parent) fail("no node " + path);
        for (eng::Node* n : parent->getChildren()) fn(n);
    }
    // Throws `what` unless the bar is at `step`.
    static void expectStep(int step, const std::string& what) {
        if (!bar() || bar()->step != step)
            fail(what + " (step " + std::to_string(bar() ? bar()->step : -1) + ", not " +
                 std::to_string(step) + ")");
    }

    // The first bubble has opened and its text is typed out (waits up to 8 s).
    bool waitForTypedOut() {
        return waitFor([] { return typedOut(ui("dhk_root/dhk1")); }, 8.0);
    }
};

}  // namespace drive

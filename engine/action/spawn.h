// Spawn: runs its parts side by side.
//
// All parts start with the spawn and each step gets the same dt, in the order given. A part that
// ended is not stepped again. The spawn ends on the step its last running part ends, handing on
// the smallest leftover of the parts that ended in that step (that of its longest part). A part
// that never ends makes the spawn endless. An empty spawn ends on its first step. Null parts
// are logged and run as empty delays. Duration: the longest part's.
//
// If a part's step stops the spawn, the step returns at once and no later part is stepped.
#pragma once

#include <vector>

#include "engine/action/composite_action.h"

namespace eng {

class Spawn : public CompositeAction {
public:
    static Spawn* create(const std::vector<Action*>& parts);
    template <class... A>
    static Spawn* create(A*... parts) {
        return create(std::vector<Action*>{parts...});
    }
    explicit Spawn(const std::vector<Action*>& parts);

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    Spawn* clone() const override;
    float getDuration() const override;
    // The first part still running.
    const Action* activePart() const override;

private:
    struct Part {
        RefPtr<Action> action;
        bool ended = false;
    };
    std::vector<Part> parts_;
};

}  // namespace eng

// Sequence: runs its parts one after the other.
//
// The first part starts with the sequence; each later part starts the moment the one before it
// ends, in the same step, and gets that step's leftover time. So instant parts (Call, Show, Hide,
// RemoveSelf) run at their exact place, and a long frame can end several short parts in order.
// The sequence ends with its last part, handing on that part's leftover. A part that never ends
// (RepeatForever, or a Spawn/Sequence holding one) makes the sequence endless: the parts after
// it never run. An empty sequence ends on its first step. Null parts are logged and run as
// empty delays. Duration: the sum of the parts' (kForever when one is endless).
//
// If a part's step stops the sequence (stopAllActions, stopActionByTag, RemoveSelf, removal with
// clean-up), the step returns at once and no later part runs.
#pragma once

#include <vector>

#include "engine/action/composite_action.h"

namespace eng {

class Sequence : public CompositeAction {
public:
    static Sequence* create(const std::vector<Action*>& parts);
    template <class... A>
    static Sequence* create(A*... parts) {
        return create(std::vector<Action*>{parts...});
    }
    explicit Sequence(const std::vector<Action*>& parts);

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    Sequence* clone() const override;
    float getDuration() const override;
    const Action* activePart() const override { return current_; }
    Action* passesTo() const override { return current_; }

    size_t partCount() const { return parts_.size(); }

private:
    // The fields a step reads come first (next to the base's), so they tend to share a line.
    Action* current_ = nullptr;  // parts_[index_], or null when done
    size_t index_ = 0;
    std::vector<RefPtr<Action>> parts_;
};

}  // namespace eng

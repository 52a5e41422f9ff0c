/*
 * Hands composites an owned, non-null part: a null pointer becomes a zero-length Delay, with a
 * warning naming the composite.
 */
#include "engine/action/composite_action.h"

#include "engine/action/interval_action.h"
#include "engine/base/log.h"

namespace eng {

RefPtr<Action> CompositeAction::checkedPart(Action* part, const char* composite) {
    if (part) return RefPtr<Action>(part);
    logWrite(LogLevel::Warn, "action", "%s: null action replaced by an empty delay", composite);
    return RefPtr<Action>(Delay::create(0.f));
}

}  // namespace eng

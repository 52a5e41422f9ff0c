// Binds a node's four touch operations to a one-by-one listener that swallows what it claims.
// Owner has onTouchBegan(eng::Touch*) -> bool and onTouchMoved/Ended/Cancelled(eng::Touch*).
#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch_dispatcher.h"

template <class Owner>
void bindTouchOperations(eng::TouchListener* listener, Owner* owner) {
    listener->setSwallowTouches(true);
    listener->onBegan = [owner](eng::Touch& t) { return owner->onTouchBegan(&t); };
    listener->onMoved = [owner](eng::Touch& t) { owner->onTouchMoved(&t); };
    listener->onEnded = [owner](eng::Touch& t) { owner->onTouchEnded(&t); };
    listener->onCancelled = [owner](eng::Touch& t) { owner->onTouchCancelled(&t); };
}

// On entering the scene: drops the listener of an earlier entry and registers a fresh one bound
// to the owner with scene-graph priority. The slot keeps a reference, so a node cleaned up and
// added again never reaches a freed listener.
template <class Owner>
void rebindSceneTouches(eng::RefPtr<eng::TouchListener>& slot, Owner* owner) {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    if (slot && slot->isRegistered()) dispatcher.removeListener(slot.get());
    slot = eng::TouchListener::create();
    bindTouchOperations(slot.get(), owner);
    dispatcher.addListener(slot.get(), owner);
}

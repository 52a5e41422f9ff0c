#include "engine/base/ref.h"

#include <algorithm>
#include <cassert>

namespace eng {

Ref::~Ref() = default;

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ != 0 || KeepAlive::deferDeletion(KeepAlive::top_, this)) return;
    delete this;
}

thread_local Ref::KeepAlive* Ref::KeepAlive::top_ = nullptr;

Ref::KeepAlive::~KeepAlive() {
    top_ = below_;
    if (!died_ || !object_ || object_->refs_ != 0) return;
    // Retained again meanwhile and let go again: still dead. An outer scope holding it too
    // takes the deletion over.
    if (!deferDeletion(below_, object_)) delete object_;
}

bool Ref::KeepAlive::deferDeletion(KeepAlive* k, const Ref* object) {
    for (; k; k = k->below_) {
        if (k->object_ == object) {
            k->died_ = true;  // deleted when that scope ends
            return true;
        }
    }
    return false;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* r : batch) r->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng

// Intrusive reference counting with an autorelease pool.
//
// A new object starts with one reference owned by whoever created it. autorelease() hands
// that reference to the pool, which releases it when the engine drains the pool at the end
// of every frame (and after launch). Parents retain their children; RefPtr retains what it
// holds. Objects are deleted when the count reaches zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    void release();
    Ref* autorelease();
    uint32_t referenceCount() const { return refs_; }

    // Keeps an object alive for a scope without writing to it (for loops that pass many objects
    // and must not touch each one's memory): should its last reference go while the scope
    // lasts, it is deleted when the scope ends instead of at once. The count itself is left
    // alone, so referenceCount() inside the scope does not include this hold. Scopes nest (on
    // one thread; an object held by several is deleted when the outermost of them ends).
    class KeepAlive {
    public:
        explicit KeepAlive(Ref* object) : object_(object), below_(top_) { top_ = this; }
        ~KeepAlive();
        KeepAlive(const KeepAlive&) = delete;
        KeepAlive& operator=(const KeepAlive&) = delete;

    private:
        friend class Ref;
        // Hands the deletion of `object` to the innermost scope from `k` down that holds it;
        // false when none does.
        static bool deferDeletion(KeepAlive* k, const Ref* object);
        Ref* object_;
        KeepAlive* below_;
        bool died_ = false;
        static thread_local KeepAlive* top_;
    };

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t refs_ = 1;
};

// Holds references handed over by autorelease() until the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pooled reference; objects pooled while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Owning smart pointer for Ref objects.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        T* old = p_;
        p_ = nullptr;
        if (old) old->release();
    }

    // Takes over a reference the caller already owns (no retain).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.p_ = p;
        return r;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const T* o) const { return p_ == o; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator!=(const RefPtr& o) const { return p_ != o.p_; }
    bool operator!=(const T* o) const { return p_ != o; }

private:
    T* p_ = nullptr;
};

// Creates an object with one reference handed to the autorelease pool, the usual way to
// make nodes and actions: RefPtr<Node> n = make<Node>();  or  parent->addChild(make<Node>());
template <class T, class... Args>
T* make(Args&&... args) {
    T* obj = new T(std::forward<Args>(args)...);
    obj->autorelease();
    return obj;
}

}  // namespace eng

// Reference counting: a new object's one reference, deletion at zero, the autorelease pool's
// drain (objects pooled while draining wait for the next one), and RefPtr's retain rules.
#include <gtest/gtest.h>

#include "engine/base/ref.h"

namespace {

class Counted : public eng::Ref {
public:
    explicit Counted(int* deleted = nullptr) : deleted_(deleted) {}
    ~Counted() override {
        if (deleted_) ++*deleted_;
        if (onDelete) onDelete();
    }
    void (*onDelete)() = nullptr;

private:
    int* deleted_;
};

class Derived : public Counted {
public:
    using Counted::Counted;
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { eng::AutoreleasePool::instance().drain(); }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
    static eng::AutoreleasePool& pool() { return eng::AutoreleasePool::instance(); }
};

TEST_F(RefTest, ANewObjectHasOneReferenceAndGoesAtZero) {
    int deleted = 0;
    auto* o = new Counted(&deleted);
    EXPECT_EQ(o->referenceCount(), 1u);
    o->retain();
    EXPECT_EQ(o->referenceCount(), 2u);
    o->release();
    EXPECT_EQ(deleted, 0);
    o->release();
    EXPECT_EQ(deleted, 1);
}

TEST_F(RefTest, KeepAliveDefersTheLastReleaseToTheEndOfItsScope) {
    int deleted = 0;
    {
        // Let go inside the scope: still there until the scope ends; the count is untouched.
        auto* o = new Counted(&deleted);
        eng::Ref::KeepAlive hold(o);
        EXPECT_EQ(o->referenceCount(), 1u);
        o->release();
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
    {
        // Taken up again inside the scope: it outlives it.
        auto* o = new Counted(&deleted);
        {
            eng::Ref::KeepAlive hold(o);
            o->release();
            o->retain();
        }
        EXPECT_EQ(deleted, 1);
        o->release();
        EXPECT_EQ(deleted, 2);
    }
    {
        // Held twice (a nested dispatch): deleted when the outer scope ends.
        auto* o = new Counted(&deleted);
        eng::Ref::KeepAlive outer(o);
        {
            eng::Ref::KeepAlive inner(o);
            o->release();
        }
        EXPECT_EQ(deleted, 2);
    }
    EXPECT_EQ(deleted, 3);
    eng::Ref::KeepAlive none(nullptr);  // a null hold is harmless
}

TEST_F(RefTest, TheDrainReleasesPooledReferencesOnce) {
    int deleted = 0;
    Counted* kept = eng::make<Counted>(&deleted);
    eng::make<Counted>(&deleted);  // nobody else holds this one
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_TRUE(pool().contains(kept));
    EXPECT_EQ(pool().size(), 2u);
    kept->retain();  // someone else holds it (a parent, a RefPtr)

    pool().drain();
    EXPECT_EQ(deleted, 1);  // the unheld one went
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(pool().size(), 0u);
    pool().drain();  // a second drain does not release again
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deleted, 2);
}

int g_lateDeleted = 0;

TEST_F(RefTest, AnObjectPooledWhileDrainingWaitsForTheNextDrain) {
    g_lateDeleted = 0;
    Counted* first = eng::make<Counted>();
    first->onDelete = [] { eng::make<Counted>(&g_lateDeleted); };
    pool().drain();
    EXPECT_EQ(g_lateDeleted, 0);
    EXPECT_EQ(pool().size(), 1u);
    pool().drain();
    EXPECT_EQ(g_lateDeleted, 1);
}

TEST_F(RefTest, RefPtrRetainsOnCopyAndTakesOverOnMoveAndAdopt) {
    int deleted = 0;
    auto* raw = new Counted(&deleted);
    {
        eng::RefPtr<Counted> a = eng::RefPtr<Counted>::adopt(raw);  // the creator's reference
        EXPECT_EQ(raw->referenceCount(), 1u);
        eng::RefPtr<Counted> b = a;
        EXPECT_EQ(raw->referenceCount(), 2u);
        eng::RefPtr<Counted> c = std::move(b);
        EXPECT_EQ(raw->referenceCount(), 2u);
        EXPECT_FALSE(b);
        eng::RefPtr<Counted>& same = c;
        c = same;  // self-assignment keeps the reference
        EXPECT_EQ(raw->referenceCount(), 2u);
        c.reset();
        EXPECT_EQ(raw->referenceCount(), 1u);
        EXPECT_TRUE(a == raw);
    }
    EXPECT_EQ(deleted, 1);

    int derivedDeleted = 0;
    eng::RefPtr<Derived> d = eng::RefPtr<Derived>::adopt(new Derived(&derivedDeleted));
    eng::RefPtr<Counted> base = d;  // converts, retaining
    EXPECT_EQ(d->referenceCount(), 2u);
    d = nullptr;
    EXPECT_EQ(derivedDeleted, 0);
    base = eng::RefPtr<Counted>();
    EXPECT_EQ(derivedDeleted, 1);
}

}  // namespace

#include "engine/base/small_object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace eng {
namespace {

// Many objects of mixed sizes, across several slabs: each keeps its own bytes, has the
// alignment its size allows, and freed storage serves later objects without overlap.
TEST(SmallObjectPool, ObjectsKeepTheirBytesAndAlignmentAcrossSlabs) {
    const size_t sizes[] = {8, 24, 40, 48, 56, 64, 72, 80, 96, 200, small_object_pool::kMaxSize,
                            small_object_pool::kMaxSize + 8, 1000};
    struct Block {
        unsigned char* p;
        size_t size;
        unsigned char fill;
    };
    std::vector<Block> blocks;
    auto make = [&](size_t size) {
        auto* p = static_cast<unsigned char*>(small_object_pool::allocate(size));
        const auto fill = static_cast<unsigned char>(blocks.size() * 37 + 1);
        std::memset(p, fill, size);
        blocks.push_back({p, size, fill});
    };
    for (int round = 0; round < 3000; ++round)
        for (size_t size : sizes) make(size);
    // Free every other block, then make as many again: reused storage must not overlap.
    std::vector<Block> kept;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % 2) small_object_pool::release(blocks[i].p, blocks[i].size);
        else kept.push_back(blocks[i]);
    }
    blocks = kept;
    for (int round = 0; round < 1500; ++round)
        for (size_t size : sizes) make(size);

    for (const Block& b : blocks) {
        const auto address = reinterpret_cast<uintptr_t>(b.p);
        EXPECT_EQ(address % (b.size % 16 == 0 ? 16 : 8), 0u) << "size " << b.size;
        for (size_t k = 0; k < b.size; ++k)
            if (b.p[k] != b.fill) {
                ADD_FAILURE() << "a block of " << b.size << " bytes was overwritten";
                break;
            }
    }
    for (const Block& b : blocks) small_object_pool::release(b.p, b.size);
}

// Objects freed in a scrambled order are handed out again lowest address first, so a set made
// after a teardown lies in the order it is made, as a fresh one does.
TEST(SmallObjectPool, StorageFreedInAnyOrderIsReusedInAddressOrder) {
    if (!small_object_pool::pooling()) GTEST_SKIP() << "this build uses the general allocator";
    constexpr size_t kSize = 56, kCount = 5000;  // several slabs
    std::vector<void*> first;
    for (size_t i = 0; i < kCount; ++i) first.push_back(small_object_pool::allocate(kSize));
    std::vector<void*> scrambled = first;
    for (size_t i = 0; i < kCount; ++i) std::swap(scrambled[i], scrambled[(i * 7919) % kCount]);
    for (void* p : scrambled) small_object_pool::release(p, kSize);

    std::vector<void*> second;
    for (size_t i = 0; i < kCount; ++i) second.push_back(small_object_pool::allocate(kSize));
    EXPECT_EQ(second, first) << "the same storage, in the order first handed out";
    for (void* p : second) small_object_pool::release(p, kSize);
}

TEST(SmallObjectPool, NullReleaseIsHarmless) { small_object_pool::release(nullptr, 64); }

}  // namespace
}  // namespace eng

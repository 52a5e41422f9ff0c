#include "engine/base/small_object_pool.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HC_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HC_POOL_BYPASS 1
#endif
#endif

namespace eng::small_object_pool {
namespace {

constexpr size_t kGrain = 8;
constexpr size_t kClasses = kMaxSize / kGrain + 1;
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kSlabAlign = 64;

struct FreeSlot {
    FreeSlot* next;
};

// Trivially destructible, so a thread's pool needs no clean-up at thread exit (its slabs stay,
// as objects cut from them may still be alive).
struct Pool {
    FreeSlot* freeList[kClasses];
    char* next[kClasses];
    char* end[kClasses];
};

thread_local Pool pool{};

size_t classOf(size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* allocate(size_t size) {
#ifdef HC_POOL_BYPASS
    return ::operator new(size);
#else
    if (size == 0 || size > kMaxSize) return ::operator new(size);
    const size_t c = classOf(size);
    Pool& p = pool;
    if (FreeSlot* slot = p.freeList[c]) {
        p.freeList[c] = slot->next;
        return slot;
    }
    const size_t bytes = c * kGrain;
    if (p.next[c] == nullptr || static_cast<size_t>(p.end[c] - p.next[c]) < bytes) {
        void* slab = std::aligned_alloc(kSlabAlign, kSlabBytes);
        if (!slab) throw std::bad_alloc();
        p.next[c] = static_cast<char*>(slab);
        p.end[c] = p.next[c] + kSlabBytes;
    }
    void* object = p.next[c];
    p.next[c] += bytes;
    return object;
#endif
}

void release(void* object, size_t size) noexcept {
    if (!object) return;
#ifdef HC_POOL_BYPASS
    ::operator delete(object);
#else
    if (size == 0 || size > kMaxSize) {
        ::operator delete(object);
        return;
    }
    const size_t c = classOf(size);
    Pool& p = pool;
    auto* slot = static_cast<FreeSlot*>(object);
    slot->next = p.freeList[c];
    p.freeList[c] = slot;
#endif
}

}  // namespace eng::small_object_pool

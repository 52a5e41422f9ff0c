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

#ifdef HC_POOL_BYPASS

void* allocate(size_t size) { return ::operator new(size); }
void release(void* object, size_t) noexcept { ::operator delete(object); }

#else

namespace {

constexpr size_t kGrain = 8;
constexpr size_t kClasses = kMaxSize / kGrain + 1;
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kSlabAlign = 64;

// Freed storage of one class, as an array of addresses rather than a list threaded through the
// freed objects: taking one then reads the array in order instead of waiting for the memory of
// each freed object in turn (many objects freed and made again would otherwise pay a cache
// miss each).
struct FreeStack {
    void** slots;
    size_t count;
    size_t capacity;
};

// Trivially destructible, so a thread's pool needs no clean-up at thread exit (its slabs stay,
// as objects cut from them may still be alive).
struct Pool {
    FreeStack freed[kClasses];
    char* next[kClasses];
    char* end[kClasses];
};

thread_local Pool pool{};

size_t classOf(size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* allocate(size_t size) {
    if (size == 0 || size > kMaxSize) return ::operator new(size);
    const size_t c = classOf(size);
    Pool& p = pool;
    FreeStack& freed = p.freed[c];
    if (freed.count > 0) return freed.slots[--freed.count];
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
}

void release(void* object, size_t size) noexcept {
    if (!object) return;
    if (size == 0 || size > kMaxSize) {
        ::operator delete(object);
        return;
    }
    FreeStack& freed = pool.freed[classOf(size)];
    if (freed.count == freed.capacity) {
        const size_t capacity = freed.capacity ? 2 * freed.capacity : 256;
        void* grown = std::realloc(freed.slots, capacity * sizeof(void*));
        if (!grown) return;  // out of memory: this storage is not reused
        freed.slots = static_cast<void**>(grown);
        freed.capacity = capacity;
    }
    freed.slots[freed.count++] = object;
}

#endif

}  // namespace eng::small_object_pool

#include "engine/base/small_object_pool.h"

#include <cstdint>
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
bool pooling() { return false; }

#else

namespace {

constexpr size_t kGrain = 8;
constexpr size_t kClasses = kMaxSize / kGrain + 1;
constexpr size_t kSlabBytes = 64 * 1024;  // also the slabs' alignment: a slot finds its slab
constexpr size_t kMinSlot = 32;           // smaller objects take slots of this size
constexpr size_t kHeaderBytes = 320;      // the slab's header; slots start after it
constexpr size_t kMaxSlots = (kSlabBytes - kHeaderBytes) / kMinSlot;
constexpr size_t kWords = (kMaxSlots + 63) / 64;

// A slab of one class. Free slots are marked in a bitmap and handed out lowest first, so after
// many objects were freed in any order the next ones are laid out in address order again, as
// from a fresh slab: what a frame that walks them in the order they were made reads best.
struct Slab {
    uint32_t index;      // its place in its class's slab list
    uint32_t slotBytes;  // the class's object size
    uint32_t slots;      // slots in this slab
    uint32_t firstWord;  // no free slot in the words below this one
    uint64_t freeBits[kWords];
};
static_assert(sizeof(Slab) <= kHeaderBytes, "the slab header must fit before the first slot");

// A class's slabs in the order they were made. Trivially destructible, so a thread's pool needs
// no clean-up at thread exit (its slabs stay: objects cut from them may still be alive).
struct SizeClass {
    Slab** slabs;
    uint32_t count;
    uint32_t capacity;
    uint32_t firstOpen;  // no free slot in the slabs below this one
};

struct Pool {
    SizeClass classes[kClasses];
};

thread_local Pool pool{};

size_t classOf(size_t size) { return ((size < kMinSlot ? kMinSlot : size) + kGrain - 1) / kGrain; }

char* slotsOf(Slab* s) { return reinterpret_cast<char*>(s) + kHeaderBytes; }

Slab* newSlab(SizeClass& c, uint32_t slotBytes) {
    if (c.count == c.capacity) {
        const uint32_t capacity = c.capacity ? 2 * c.capacity : 16;
        void* grown = std::realloc(c.slabs, capacity * sizeof(Slab*));
        if (!grown) return nullptr;
        c.slabs = static_cast<Slab**>(grown);
        c.capacity = capacity;
    }
    void* memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
    if (!memory) return nullptr;
    auto* s = static_cast<Slab*>(memory);
    s->index = c.count;
    s->slotBytes = slotBytes;
    s->slots = static_cast<uint32_t>((kSlabBytes - kHeaderBytes) / slotBytes);
    s->firstWord = 0;
    for (size_t w = 0; w < kWords; ++w) {
        const size_t from = w * 64;
        const size_t inWord = from >= s->slots ? 0 : (s->slots - from >= 64 ? 64 : s->slots - from);
        s->freeBits[w] = inWord == 64 ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
    }
    c.slabs[c.count++] = s;
    return s;
}

// The lowest free slot of the slab, taken; null when it is full.
void* take(Slab* s) {
    for (uint32_t w = s->firstWord; w < kWords; ++w) {
        if (const uint64_t bits = s->freeBits[w]) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctzll(bits));
            s->freeBits[w] = bits & (bits - 1);
            s->firstWord = w;
            return slotsOf(s) + (static_cast<size_t>(w) * 64 + bit) * s->slotBytes;
        }
    }
    s->firstWord = kWords;
    return nullptr;
}

}  // namespace

void* allocate(size_t size) {
    if (size == 0 || size > kMaxSize) return ::operator new(size);
    const size_t k = classOf(size);
    SizeClass& c = pool.classes[k];
    for (; c.firstOpen < c.count; ++c.firstOpen)
        if (void* slot = take(c.slabs[c.firstOpen])) return slot;
    Slab* s = newSlab(c, static_cast<uint32_t>(k * kGrain));
    if (!s) throw std::bad_alloc();
    return take(s);
}

bool pooling() { return true; }

void release(void* object, size_t size) noexcept {
    if (!object) return;
    if (size == 0 || size > kMaxSize) {
        ::operator delete(object);
        return;
    }
    auto* s = reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(object) & ~(uintptr_t{kSlabBytes} - 1));
    const size_t slot = static_cast<size_t>(static_cast<char*>(object) - slotsOf(s)) / s->slotBytes;
    const uint32_t word = static_cast<uint32_t>(slot / 64);
    s->freeBits[word] |= uint64_t{1} << (slot % 64);
    if (word < s->firstWord) s->firstWord = word;
    SizeClass& c = pool.classes[classOf(s->slotBytes)];
    if (s->index < c.firstOpen) c.firstOpen = s->index;
}

#endif

}  // namespace eng::small_object_pool

// Storage for objects that are small, numerous and made and freed often (actions).
//
// Objects are cut out of 64 KiB slabs by size class (sizes rounded up to 8 bytes, at least 32,
// up to kMaxSize), with no per-object header, so objects made one after another lie next to each
// other and a large set of them takes less memory than from the general allocator: frames that
// step many of them read fewer cache lines. A new object takes the lowest free slot of the oldest
// slab that has one, so after many objects were freed, in whatever order, the next ones are laid
// out in the order they are made again. Slabs are kept for the life of the process.
//
// Each thread has its own pool, and storage must be released on the thread that allocated it
// (the engine's objects all live on its one thread). Alignment: 16 bytes for sizes that are
// multiples of 16, 8 for the others (a type's size is a multiple of its alignment, so this
// serves every type of fundamental alignment). Larger sizes go to the general allocator, and so
// does everything in builds with AddressSanitizer, so that it sees each object on its own.
#pragma once

#include <cstddef>

namespace eng::small_object_pool {

constexpr size_t kMaxSize = 256;

void* allocate(size_t size);
// `size` is the size the storage was allocated with.
void release(void* p, size_t size) noexcept;
// False in builds where everything goes to the general allocator.
bool pooling();

}  // namespace eng::small_object_pool

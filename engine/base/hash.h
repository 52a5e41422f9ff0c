// FNV-1a, 64 and 32 bits: a small, stable, non-cryptographic hash of bytes, for checksums in
// stored files and for pinning rendered pictures in tests. The same bytes give the same value on
// every machine and in every build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

inline constexpr uint64_t kFnv1a64Basis = 14695981039346656037ull;
inline constexpr uint32_t kFnv1a32Basis = 2166136261u;

// FNV-1a of the width of T with that width's prime.
template <class T>
T fnv1a(const void* data, size_t size, T hash, T prime) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= prime;
    }
    return hash;
}

// Hashes `size` bytes at `data`, continuing from `hash` (the basis for a fresh hash), so that
// several pieces can be hashed as one.
inline uint64_t fnv1a64(const void* data, size_t size, uint64_t hash = kFnv1a64Basis) {
    return fnv1a<uint64_t>(data, size, hash, 1099511628211ull);
}
inline uint32_t fnv1a32(const void* data, size_t size, uint32_t hash = kFnv1a32Basis) {
    return fnv1a<uint32_t>(data, size, hash, 16777619u);
}

}  // namespace eng

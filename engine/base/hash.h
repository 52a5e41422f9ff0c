// FNV-1a, 64 bits: a small, stable, non-cryptographic hash of bytes, for checksums in stored
// files and for pinning rendered pictures in tests. The same bytes give the same value on every
// machine and in every build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

inline constexpr uint64_t kFnv1a64Basis = 14695981039346656037ull;

// Hashes `size` bytes at `data`, continuing from `hash` (the basis for a fresh hash), so that
// several pieces can be hashed as one.
inline uint64_t fnv1a64(const void* data, size_t size, uint64_t hash = kFnv1a64Basis) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace eng

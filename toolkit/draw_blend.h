// The painter's byte mix, shared by its blending stroke modes: for each of a pixel's four bytes
// (alpha too), new = int(keep x working + take x target), the sum of the two products kept within
// 0..255, in single-precision floating point (each product rounded, then the sum, then truncated).
// The SSE2 path does the four bytes at once with the same operations in the same order, so both
// paths give the same bytes.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace draw_blend {

// Mixes one pixel of the working copy (4 bytes at `working`) towards the target's.
inline void mixPixel(uint8_t* working, const uint8_t* target, float keep, float take) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    int w32, t32;
    __builtin_memcpy(&w32, working, 4);
    __builtin_memcpy(&t32, target, 4);
    const __m128 w = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(w32), zero), zero));
    const __m128 t = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(t32), zero), zero));
    __m128 mixed = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(keep), w), _mm_mul_ps(_mm_set1_ps(take), t));
    mixed = _mm_min_ps(_mm_max_ps(mixed, _mm_setzero_ps()), _mm_set1_ps(255.f));
    const __m128i bytes = _mm_cvttps_epi32(mixed);
    const int out = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(bytes, zero), zero));
    __builtin_memcpy(working, &out, 4);
#else
    for (int c = 0; c < 4; ++c) {
        float mixed = keep * working[c] + take * target[c];
        if (mixed < 0.f) mixed = 0.f;
        if (mixed > 255.f) mixed = 255.f;
        working[c] = static_cast<uint8_t>(static_cast<int>(mixed));
    }
#endif
}

}  // namespace draw_blend

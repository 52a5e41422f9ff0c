// Internal to the render module: pixel arithmetic of the rasterizer on 32-bit RGBA words
// (R in the low byte; straight alpha). The span functions give exactly the results of the
// per-pixel ones; they work on four pixels at a time with SSE2 where the compiler targets it.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace blend {

// round(x / 255) for 0 <= x <= 65535.
__attribute__((always_inline)) inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source-over onto a target whose alpha is below 255 (see canvas.h for the formula).
uint32_t overTranslucent(uint32_t dst, uint32_t src);

// Source-over of one straight-alpha word onto another.
__attribute__((always_inline)) inline void over(uint32_t& dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        dst = src;
        return;
    }
    const uint32_t d = dst;
    if ((d >> 24) != 255) {
        dst = overTranslucent(d, src);
        return;
    }
    // Opaque target: red and blue in one multiply, green alone, alpha stays 255.
    const uint32_t ia = 255 - sa;
    uint32_t rb = (src & 0x00FF00FFu) * sa + (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    const uint32_t g = div255(((src >> 8) & 0xFFu) * sa + ((d >> 8) & 0xFFu) * ia);
    dst = rb | g << 8 | 0xFF000000u;
}

// Per-channel factors 0..255 (tint for colour, opacity for alpha).
struct Modulation {
    uint32_t r, g, b, a;
    __attribute__((always_inline)) uint32_t apply(uint32_t s) const {
        return div255((s & 0xFFu) * r) | div255(((s >> 8) & 0xFFu) * g) << 8 |
               div255(((s >> 16) & 0xFFu) * b) << 16 | div255((s >> 24) * a) << 24;
    }
};

#if defined(__SSE2__)
// round(x / 255) in every 16-bit lane (x <= 65025): ((x + 128) * 257) >> 16, which equals
// div255(x) (both are floor((y + y / 256) / 256) for y = x + 128).
__attribute__((always_inline)) inline __m128i div255x8(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Four pixels times the factors (r, g, b, a per pixel, as 16-bit lanes for two pixels).
__attribute__((always_inline)) inline __m128i modulate4(__m128i s, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), factors));
    const __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), factors));
    return _mm_packus_epi16(lo, hi);
}

// s*a + d*(255-a), rounded /255, for two pixels widened to 16-bit lanes.
__attribute__((always_inline)) inline __m128i overOpaque16(__m128i s, __m128i d) {
    const __m128i a =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

// Four source pixels over dst[0..3].
__attribute__((always_inline)) inline void over4(uint32_t* dst, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i sa = _mm_and_si128(s, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
        return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alphaMask), alphaMask)) != 0xFFFF) {
        alignas(16) uint32_t src[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(src), s);
        for (int k = 0; k < 4; ++k) over(dst[k], src[k]);
        return;
    }
    // Opaque targets: the formula is exact for source alpha 0 and 255 as well.
    const __m128i lo = overOpaque16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = overOpaque16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(_mm_packus_epi16(lo, hi), alphaMask));
}
#endif

// dst[i] = (source i, modulated when `modulate`) over dst[i] for i < n. fetch(i) answers source
// pixel i; `contiguous` says the sources are the words at &fetch(0), so they can be loaded four
// at a time.
template <bool Contiguous, class Fetch>
__attribute__((always_inline)) inline void overSpan(uint32_t* dst, int n, const Fetch& fetch, bool modulate,
                                                    const Modulation& m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i factors = _mm_set_epi16(short(m.a), short(m.b), short(m.g), short(m.r), short(m.a), short(m.b),
                                          short(m.g), short(m.r));
    for (; i + 4 <= n; i += 4) {
        __m128i s;
        if constexpr (Contiguous) {
            s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&fetch(i)));
        } else {
            const uint32_t s0 = fetch(i), s1 = fetch(i + 1), s2 = fetch(i + 2), s3 = fetch(i + 3);
            s = _mm_set_epi32(int(s3), int(s2), int(s1), int(s0));
        }
        if (modulate) s = modulate4(s, factors);
        over4(dst + i, s);
    }
#endif
    for (; i < n; ++i) {
        uint32_t s = fetch(i);
        if (modulate) s = m.apply(s);
        over(dst[i], s);
    }
}

}  // namespace blend
}  // namespace eng

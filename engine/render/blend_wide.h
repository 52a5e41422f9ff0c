// Internal to the render module: the rasterizer's blending eight pixels at a time with AVX2, on
// x86 processors that have it (asked once, at run time; the build targets plain x86-64, so the
// functions here carry their own target attribute). Same integer arithmetic as blend.h, so the
// same results to the bit; the span's last pixels (fewer than eight) and any group of eight over
// a not wholly opaque target go through blend.h's paths.
#pragma once

#include "engine/render/blend.h"

#if defined(__x86_64__) || defined(__i386__)
#define HC_BLEND_WIDE 1
#include <immintrin.h>
#endif

namespace eng {
namespace blend {

#if defined(HC_BLEND_WIDE)

// Whether this processor runs the wide path; setWideEnabled(false) keeps to blend.h's paths
// (tests compare the two).
bool wideAvailable();
void setWideEnabled(bool on);
extern bool wideOn;  // set from wideAvailable() at start-up
inline bool wideEnabled() { return wideOn; }

// Eight source pixels (16-bit lanes, two pixels per 128-bit half) times the factors, /255 rounded.
__attribute__((target("avx2"), always_inline)) inline __m256i modulate8(__m256i s, __m256i factors) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
    // round(x / 255) = ((x + 128) * 257) >> 16 for x <= 65025 (the same as div255()).
    const __m256i lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), factors), half), k257);
    const __m256i hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), factors), half), k257);
    return _mm256_packus_epi16(lo, hi);
}

// The constants of the wide path, made once per span so that they stay in registers.
struct WideConstants {
    __m256i zero, half, k257, alphaMask, alphaBytes, allOnes, factors;
};

__attribute__((target("avx2"), always_inline)) inline WideConstants wideConstants(const Modulation& m) {
    WideConstants k;
    k.zero = _mm256_setzero_si256();
    k.half = _mm256_set1_epi16(128);
    k.k257 = _mm256_set1_epi16(257);
    k.alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    k.alphaBytes = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7, 7, 7, 7, 11,
                                    11, 11, 11, 15, 15, 15, 15);
    k.allOnes = _mm256_set1_epi8(-1);
    k.factors = _mm256_setr_epi16(short(m.r), short(m.g), short(m.b), short(m.a), short(m.r), short(m.g), short(m.b),
                                  short(m.a), short(m.r), short(m.g), short(m.b), short(m.a), short(m.r), short(m.g),
                                  short(m.b), short(m.a));
    return k;
}

// round(x / 255) in every 16-bit lane (x <= 65025): ((x + 128) * 257) >> 16, as div255x8().
__attribute__((target("avx2"), always_inline)) inline __m256i div255x16(__m256i x, const WideConstants& k) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, k.half), k.k257);
}

// Eight source pixels times the factors (r, g, b, a per pixel).
__attribute__((target("avx2"), always_inline)) inline __m256i modulate8(__m256i s, const WideConstants& k) {
    const __m256i lo = div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, k.zero), k.factors), k);
    const __m256i hi = div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, k.zero), k.factors), k);
    return _mm256_packus_epi16(lo, hi);
}

// Eight source pixels over dst[0..7]. OpaqueTarget: the caller knows every dst pixel has alpha
// 255, so the check for a translucent target is skipped.
template <bool OpaqueTarget>
__attribute__((target("avx2"), always_inline)) inline void over8(uint32_t* dst, __m256i s, const WideConstants& k) {
    if (_mm256_testz_si256(s, k.alphaMask)) return;  // every source alpha 0
    const __m256i sa = _mm256_and_si256(s, k.alphaMask);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(sa, k.alphaMask)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
        return;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    if (!OpaqueTarget &&
        _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(d, k.alphaMask), k.alphaMask)) != -1) {
        over4(dst, _mm256_castsi256_si128(s));
        over4(dst + 4, _mm256_extracti128_si256(s, 1));
        return;
    }
    // Opaque targets: c = round((sc * sa + dc * (255 - sa)) / 255), alpha 255.
    const __m256i a8 = _mm256_shuffle_epi8(s, k.alphaBytes);
    const __m256i ia8 = _mm256_xor_si256(a8, k.allOnes);  // 255 - a
    const __m256i lo = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, k.zero), _mm256_unpacklo_epi8(a8, k.zero)),
                                                  _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, k.zero), _mm256_unpacklo_epi8(ia8, k.zero))),
                                 k);
    const __m256i hi = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, k.zero), _mm256_unpackhi_epi8(a8, k.zero)),
                                                  _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, k.zero), _mm256_unpackhi_epi8(ia8, k.zero))),
                                 k);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_or_si256(_mm256_packus_epi16(lo, hi), k.alphaMask));
}

// overSpan() eight pixels at a time, with the constants made; OpaqueTarget as for over8.
template <bool Contiguous, bool OpaqueTarget, class Fetch>
__attribute__((target("avx2"), always_inline)) inline void overSpanWideWith(uint32_t* dst, int n, const Fetch& fetch,
                                                                           bool modulate, const Modulation& m,
                                                                           const WideConstants& k) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s;
        if constexpr (Contiguous) {
            s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&fetch(i)));
        } else {
            s = _mm256_setr_epi32(int(fetch(i)), int(fetch(i + 1)), int(fetch(i + 2)), int(fetch(i + 3)),
                                  int(fetch(i + 4)), int(fetch(i + 5)), int(fetch(i + 6)), int(fetch(i + 7)));
        }
        if (modulate) s = modulate8(s, k);
        over8<OpaqueTarget>(dst + i, s, k);
    }
    if (i < n) {
        auto rest = [&fetch, i](int j) -> decltype(fetch(0)) { return fetch(i + j); };
        overSpan<Contiguous>(dst + i, n - i, rest, modulate, m);
    }
}

// overSpan() eight pixels at a time; call it only when wideEnabled().
template <bool Contiguous, bool OpaqueTarget, class Fetch>
__attribute__((target("avx2"))) void overSpanWide(uint32_t* dst, int n, const Fetch& fetch, bool modulate,
                                                  const Modulation& m) {
    overSpanWideWith<Contiguous, OpaqueTarget>(dst, n, fetch, modulate, m, wideConstants(m));
}

// Straight runs of source words, each over its own target words: runs[i].src[0..n) over
// runs[i].dst[0..n), in one call (a quad's rows).
struct Run {
    uint32_t* dst;
    const uint32_t* src;
    int n;
};

template <bool OpaqueTarget>
__attribute__((target("avx2"))) void overRunsWide(const Run* runs, int count, bool modulate, const Modulation& m) {
    const WideConstants k = wideConstants(m);
    for (int r = 0; r < count; ++r) {
        const uint32_t* src = runs[r].src;
        overSpanWideWith<true, OpaqueTarget>(
            runs[r].dst, runs[r].n, [src](int i) -> const uint32_t& { return src[i]; }, modulate, m, k);
    }
}

#endif  // HC_BLEND_WIDE

}  // namespace blend
}  // namespace eng

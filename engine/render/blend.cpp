#include "engine/render/blend.h"

#include "engine/render/blend_wide.h"

namespace eng {
namespace blend {

uint32_t overTranslucent(uint32_t d, uint32_t src) {
    const uint32_t sa = src >> 24;
    const uint32_t da = d >> 24;
    const uint32_t ws = sa * 255;
    const uint32_t wd = da * (255 - sa);
    const uint32_t total = ws + wd;
    if (total == 0) return d;
    const uint32_t half = total / 2;
    const uint32_t r = ((src & 0xFFu) * ws + (d & 0xFFu) * wd + half) / total;
    const uint32_t g = (((src >> 8) & 0xFFu) * ws + ((d >> 8) & 0xFFu) * wd + half) / total;
    const uint32_t b = (((src >> 16) & 0xFFu) * ws + ((d >> 16) & 0xFFu) * wd + half) / total;
    return r | g << 8 | b << 16 | div255(total) << 24;
}

#if defined(HC_BLEND_WIDE)
bool wideAvailable() {
    static const bool available = [] {
        __builtin_cpu_init();  // this may run from a static initialiser, before the library's own
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}

bool wideOn = wideAvailable();

void setWideEnabled(bool on) { wideOn = on && wideAvailable(); }
#endif

}  // namespace blend
}  // namespace eng

// The rasterizer works row by row: for every pixel row it solves, in the shape's local space,
// where the row's pixel centres enter and leave the local rectangle (a span), then walks that
// span with texture coordinates in 16.16 fixed point. Texels are fetched four at a time (eight
// with AVX2, blend_wide.h) and blended as 32-bit words (R in the low byte) with the integer
// arithmetic of blend.h. An upright unscaled sprite's rows are straight runs of its texels; they
// are handed to the blender in batches. Rows of a shape without rotation or skew share one
// horizontal extent, solved once.
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/blend.h"
#include "engine/render/blend_wide.h"
#include "engine/render/texture.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel words assume a little-endian host");

namespace eng {
namespace {

inline uint32_t packColor(Color4B c) {
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}

int clampToInt(double v, int lo, int hi) { return v <= lo ? lo : (v >= hi ? hi : static_cast<int>(v)); }

// Screen-to-local mapping of a shape, in double precision.
struct Inverse {
    double a, b, c, d, tx, ty;
};

bool finite(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height);
}

// False for a singular transform or one holding infinities or NaNs: such shapes draw nothing.
bool invert(const Affine& m, Inverse& out) {
    const double det = double(m.a) * m.d - double(m.b) * m.c;
    if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return false;
    out.a = m.d / det;
    out.b = -m.b / det;
    out.c = -m.c / det;
    out.d = m.a / det;
    out.tx = (double(m.c) * m.ty - double(m.d) * m.tx) / det;
    out.ty = (double(m.b) * m.tx - double(m.a) * m.ty) / det;
    return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c) && std::isfinite(out.d) &&
           std::isfinite(out.tx) && std::isfinite(out.ty);
}

// Narrows [first, end) to the pixels x whose centre satisfies lo <= p + slope*(x+0.5) < hi.
bool narrow(double p, double slope, double lo, double hi, int& first, int& end) {
    if (slope == 0.0) return p >= lo && p < hi;
    double f, e;
    if (slope > 0) {
        f = std::ceil((lo - p) / slope - 0.5);
        e = std::ceil((hi - p) / slope - 0.5);
    } else {
        f = std::floor((hi - p) / slope - 0.5) + 1.0;
        e = std::floor((lo - p) / slope - 0.5) + 1.0;
    }
    if (f > first) first = f >= end ? end : static_cast<int>(f);
    if (e < end) end = e <= first ? first : static_cast<int>(e);
    return first < end;
}

// Calls fn(y, x0, x1) for every row y of `box` where the local rectangle `r` covers pixels
// [x0, x1).
template <class Fn>
void scanRect(const Affine& world, const Inverse& inv, const Rect& r, const Canvas::PixelBox& box, Fn&& fn) {
    if (box.empty() || !finite(r)) return;
    // Rows the shape may touch (a row too many on each side; the spans decide). Bounds that
    // overflowed to infinity or NaN fall back to the whole box.
    const Rect bounds = world.applyRect(r);
    double bottom = std::floor(double(bounds.minY())) - 1.0;
    double top = std::floor(double(bounds.maxY())) + 1.0;
    if (!(bottom > box.y0)) bottom = box.y0;
    if (!(top < box.y1)) top = box.y1;
    if (bottom >= top) return;
    const int y0 = static_cast<int>(bottom), y1 = static_cast<int>(top);
    // Without rotation or skew (inv.c == 0) the local x of a row's pixels does not depend on the
    // row (0 * yc adds nothing), so its narrowing is the same for every row: done once.
    int xFirst = box.x0, xEnd = box.x1;
    const bool xAlike = inv.c == 0.0;
    if (xAlike && !narrow(inv.tx, inv.a, r.minX(), r.maxX(), xFirst, xEnd)) return;
    for (int y = y0; y < y1; ++y) {
        const double yc = y + 0.5;
        // Local point of the row at x = 0, and its change per pixel along the row.
        const double py = inv.d * yc + inv.ty;
        int first = xFirst, end = xEnd;
        if (!xAlike && !narrow(inv.c * yc + inv.tx, inv.a, r.minX(), r.maxX(), first, end)) continue;
        if (!narrow(py, inv.b, r.minY(), r.maxY(), first, end)) continue;
        fn(y, first, end);
    }
}

constexpr double kFixedOne = 65536.0;

// std::llround(x * kFixedOne) (halves away from zero) for |x| <= 1e9, without the library call:
// the product stays below 2^53, so its integer part and the fraction left are exact.
inline int64_t roundToFixed(double x) {
    const double scaled = x * kFixedOne;
    const int64_t whole = static_cast<int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

struct TextureWalk {
    const uint32_t* texels;
    int pitch;
    int64_t du, dv;          // 16.16 texel steps per target pixel
    int ux0, ux1, vy0, vy1;  // texels the source may show (inclusive)
    bool modulate;
    blend::Modulation mod;
    bool opaqueTarget;  // every target pixel has alpha 255
};

// dst[i] = source i over dst[i] for i < n, on the widest path this processor has.
// `opaque`: every dst pixel has alpha 255.
template <bool Contiguous, class Fetch>
inline void blendSpan(uint32_t* dst, int n, const Fetch& fetch, bool modulate, const blend::Modulation& m,
                      bool opaque) {
#if defined(HC_BLEND_WIDE)
    if (n >= 8 && blend::wideEnabled()) {
        if (opaque)
            blend::overSpanWide<Contiguous, true>(dst, n, fetch, modulate, m);
        else
            blend::overSpanWide<Contiguous, false>(dst, n, fetch, modulate, m);
        return;
    }
#endif
    blend::overSpan<Contiguous>(dst, n, fetch, modulate, m);
}

// Blends `n` texels starting at 16.16 coordinates (u, v) onto dst. `inside`: every texel
// visited lies within the source's bounds, so no clamping is needed.
void texturedSpan(uint32_t* dst, int n, int64_t u, int64_t v, bool inside, const TextureWalk& w) {
    const uint32_t* texels = w.texels;
    const ptrdiff_t pitch = w.pitch;
    const int64_t du = w.du, dv = w.dv;
    if (inside && dv == 0) {  // (straight runs, du == 65536, are batched by the caller)
        const uint32_t* row = texels + static_cast<ptrdiff_t>(v >> 16) * pitch;
        blendSpan<false>(dst, n, [row, u, du](int i) { return row[(u + du * i) >> 16]; }, w.modulate, w.mod,
                         w.opaqueTarget);
    } else if (inside) {
        blendSpan<false>(
            dst, n, [=](int i) { return texels[((v + dv * i) >> 16) * pitch + ((u + du * i) >> 16)]; }, w.modulate,
            w.mod, w.opaqueTarget);
    } else {
        const int64_t ux0 = w.ux0, ux1 = w.ux1, vy0 = w.vy0, vy1 = w.vy1;
        blendSpan<false>(
            dst, n,
            [=](int i) {
                int64_t tu = (u + du * i) >> 16, tv = (v + dv * i) >> 16;
                tu = tu < ux0 ? ux0 : (tu > ux1 ? ux1 : tu);
                tv = tv < vy0 ? vy0 : (tv > vy1 ? vy1 : tv);
                return texels[tv * pitch + tu];
            },
            w.modulate, w.mod, w.opaqueTarget);
    }
}

}  // namespace

Canvas::Canvas(int w, int h) : width_(std::max(0, w)), height_(std::max(0, h)) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
    clip_ = {0, 0, width_, height_};
}

void Canvas::clear(Color4B c) {
    std::fill(pixels_.begin(), pixels_.end(), packColor(c));
    opaque_ = c.a == 255;
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint32_t w = pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
    return Color4B(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF, w >> 24);
}

void Canvas::pushClip(const Rect& rect) {
    clipStack_.push_back(clip_);
    // Pixels whose centre lies in [min, max).
    auto edge = [](float v, int lo, int hi) {
        const double e = std::ceil(double(v) - 0.5);
        if (!(e > lo)) return lo;  // NaN too
        return e >= hi ? hi : static_cast<int>(e);
    };
    PixelBox b;
    b.x0 = edge(rect.minX(), clip_.x0, clip_.x1);
    b.x1 = edge(rect.maxX(), clip_.x0, clip_.x1);
    b.y0 = edge(rect.minY(), clip_.y0, clip_.y1);
    b.y1 = edge(rect.maxY(), clip_.y0, clip_.y1);
    if (rect.size.width <= 0 || rect.size.height <= 0) b.x1 = b.x0;
    clip_ = b;
}

void Canvas::popClip() {
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

void Canvas::drawTexture(const Affine& world, const TexturedQuad& q) {
    const Texture* tex = q.texture;
    if (!tex || tex->width() <= 0 || tex->height() <= 0 || q.opacity == 0) return;
    if (q.quad.size.width <= 0 || q.quad.size.height <= 0) return;
    if (!(q.source.size.width > 0) || !(q.source.size.height > 0) || !finite(q.source)) return;
    // Texels the source may show.
    const int ux0 = clampToInt(std::floor(double(q.source.minX())), 0, tex->width());
    const int ux1 = clampToInt(std::ceil(double(q.source.maxX())), 0, tex->width()) - 1;
    const int vy0 = clampToInt(std::floor(double(q.source.minY())), 0, tex->height());
    const int vy1 = clampToInt(std::ceil(double(q.source.maxY())), 0, tex->height()) - 1;
    if (ux0 > ux1 || vy0 > vy1) return;
    Inverse inv;
    if (!invert(world, inv)) return;

    // Texel coordinates as affine functions of the local point, then of the target pixel.
    const double fu = double(q.source.size.width) / q.quad.size.width;
    const double fv = double(q.source.size.height) / q.quad.size.height;
    const double su = q.flipX ? -fu : fu;
    const double u0 = q.flipX ? q.source.minX() + fu * q.quad.maxX() : q.source.minX() - fu * q.quad.minX();
    const double sv = q.flipY ? fv : -fv;
    const double v0 = q.flipY ? q.source.minY() - fv * q.quad.minY() : q.source.minY() + fv * q.quad.maxY();
    const double uX = su * inv.a, uY = su * inv.c, uC = su * inv.tx + u0;
    const double vX = sv * inv.b, vY = sv * inv.d, vC = sv * inv.ty + v0;
    // Steps beyond 2^20 texels per target pixel could overflow the fixed-point walk; a shape that
    // shrinks its source that much is not drawn.
    if (std::fabs(uX) > 1048576.0 || std::fabs(vX) > 1048576.0) return;

    TextureWalk walk;
    walk.texels = tex->texels();
    walk.pitch = tex->width();
    walk.du = std::llround(uX * kFixedOne);
    walk.dv = std::llround(vX * kFixedOne);
    walk.ux0 = ux0;
    walk.ux1 = ux1;
    walk.vy0 = vy0;
    walk.vy1 = vy1;
    walk.modulate = q.opacity != 255 || q.tint != Color3B::white();
    walk.mod = blend::Modulation{q.tint.r, q.tint.g, q.tint.b, q.opacity};
    walk.opaqueTarget = opaque_;
    const int64_t du = walk.du, dv = walk.dv;
    uint32_t* words = pixels_.data();  // not data(): drawing keeps the target's opacity

    // Rows that are straight runs of texels (one texel per pixel, nothing to clamp), the common
    // case of an upright unscaled sprite, are gathered and blended a batch at a time.
    constexpr int kBatch = 64;
    blend::Run batch[kBatch];
    int batched = 0;
    auto flush = [&] {
#if defined(HC_BLEND_WIDE)
        if (blend::wideEnabled()) {
            if (walk.opaqueTarget)
                blend::overRunsWide<true>(batch, batched, walk.modulate, walk.mod);
            else
                blend::overRunsWide<false>(batch, batched, walk.modulate, walk.mod);
            batched = 0;
            return;
        }
#endif
        for (int i = 0; i < batched; ++i) {
            const uint32_t* src = batch[i].src;
            blend::overSpan<true>(
                batch[i].dst, batch[i].n, [src](int k) -> const uint32_t& { return src[k]; }, walk.modulate, walk.mod);
        }
        batched = 0;
    };
    scanRect(world, inv, q.quad, clip_, [&](int y, int x0, int x1) {
        const double xc = x0 + 0.5, yc = y + 0.5;
        const double uStart = uX * xc + uY * yc + uC;
        const double vStart = vX * xc + vY * yc + vC;
        // Far outside values only arise from rounding at the edge of huge shapes; clamp them.
        const int64_t u = roundToFixed(std::max(-1e9, std::min(1e9, uStart)));
        const int64_t v = roundToFixed(std::max(-1e9, std::min(1e9, vStart)));
        const int n = x1 - x0;
        const int64_t uLast = (u + du * (n - 1)) >> 16, vLast = (v + dv * (n - 1)) >> 16;
        const bool inside = (u >> 16) >= ux0 && (u >> 16) <= ux1 && uLast >= ux0 && uLast <= ux1 &&
                            (v >> 16) >= vy0 && (v >> 16) <= vy1 && vLast >= vy0 && vLast <= vy1;
        uint32_t* dst = words + static_cast<size_t>(height_ - 1 - y) * width_ + x0;
        if (inside && dv == 0 && du == 65536) {
            batch[batched++] = {dst, walk.texels + static_cast<ptrdiff_t>(v >> 16) * walk.pitch + (u >> 16), n};
            if (batched == kBatch) flush();
            return;
        }
        texturedSpan(dst, n, u, v, inside, walk);
    });
    flush();
}

void Canvas::fillQuad(const Affine& world, const Rect& local, Color4B color) {
    if (color.a == 0 || local.size.width <= 0 || local.size.height <= 0) return;
    Inverse inv;
    if (!invert(world, inv)) return;
    const uint32_t src = packColor(color);
    uint32_t* words = pixels_.data();  // not data(): drawing keeps the target's opacity
    scanRect(world, inv, local, clip_, [&](int y, int x0, int x1) {
        uint32_t* dst = words + static_cast<size_t>(height_ - 1 - y) * width_;
        if (color.a == 255) {
            std::fill(dst + x0, dst + x1, src);
        } else {
            blendSpan<false>(dst + x0, x1 - x0, [src](int) { return src; }, false, blend::Modulation{}, opaque_);
        }
    });
}

void Canvas::drawLine(const Affine& world, Vec2 from, Vec2 to, float width, Color4B color) {
    const Vec2 dir = to - from;
    const float len = dir.length();
    if (!(len > 0.f) || !(width > 0.f)) return;
    const Vec2 normal(-dir.y / len * width, dir.x / len * width);
    // Maps the unit square onto the line's rectangle.
    Affine strip;
    strip.a = dir.x;
    strip.b = dir.y;
    strip.c = normal.x;
    strip.d = normal.y;
    strip.tx = from.x - normal.x * 0.5f;
    strip.ty = from.y - normal.y * 0.5f;
    fillQuad(world * strip, Rect(0, 0, 1, 1), color);
}

}  // namespace eng

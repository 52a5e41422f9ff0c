/*
 * Holds the two longer Affine operations: inverting a transform, and finding the upright box
 * around a transformed rectangle.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace eng {

Affine Affine::inverse() const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) {
        Affine far;
        far.a = far.b = far.c = far.d = 0.f;
        far.tx = far.ty = kFarAway;
        return far;
    }
    const float inv = 1.f / det;
    Affine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse's offset is minus its matrix part applied to (tx, ty), which undoes the
    // translation.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect Affine::applyRect(const Rect& r) const {
    // Rotation or a negative scale can make any corner the outermost, so all four are compared.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng

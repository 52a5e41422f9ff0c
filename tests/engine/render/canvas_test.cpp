// The rasterizer on its own: coverage, memory layout, blending arithmetic, sampling, flips,
// clipping, lines and degenerate transforms.
#include "engine/render/canvas.h"

#include <cmath>
#include <limits>

#include "engine/render/blend_wide.h"

#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

// Counts exact matches of all four channels, so a pixel that is off by one in any channel is not
// counted.
int countPixels(const Canvas& c, Color4B colour) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == colour;
    return n;
}

// The angle is negated because drawing y points up, where a positive angle turns
// counter-clockwise. For 90 degrees and scale s this gives a and d near 0, b = -s and c = s.
Affine rotationScale(float degClockwise, float s, float tx, float ty) {
    const float r = -degClockwise * 3.14159265358979f / 180.f;
    Affine m;
    m.a = std::cos(r) * s;
    m.b = std::sin(r) * s;
    m.c = -std::sin(r) * s;
    m.d = std::cos(r) * s;
    m.tx = tx;
    m.ty = ty;
    return m;
}

using CanvasTest = EngineTest;

TEST_F(CanvasTest, CoverageIsByPixelCentreAndRowsAreStoredTopDown) {
    Canvas c(10, 10);
    // Ten by ten pixels at four bytes each.
    EXPECT_EQ(c.dataLength(), 400u);
    EXPECT_TRUE(colorIs(c.pixel(0, 0), kClear));
    // The rectangle spans x 2..6 and y 3..8, so the pixels are x 2..5 and y 3..7, which makes 4 *
    // 5 = 20. The checks after it probe two opposite corners and their neighbours just outside.
    c.fillQuad(Affine::identity(), Rect(2, 3, 4, 5), kRed);
    EXPECT_EQ(countPixels(c, kRed), 20);
    EXPECT_TRUE(colorIs(c.pixel(2, 3), kRed));
    EXPECT_TRUE(colorIs(c.pixel(5, 7), kRed));
    EXPECT_TRUE(colorIs(c.pixel(1, 3), kClear));
    EXPECT_TRUE(colorIs(c.pixel(6, 7), kClear));
    EXPECT_TRUE(colorIs(c.pixel(5, 8), kClear));
    EXPECT_TRUE(colorIs(c.pixel(2, 2), kClear));
    // Drawing y = 3 is memory row 10 - 1 - 3 = 6.
    const uint8_t* p = c.data() + (6 * 10 + 2) * 4;
    // Bytes are stored in the order red, green, blue, alpha, so a red pixel has 255 in its first
    // and fourth byte.
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[3], 255);

    // Fractional edges: centres 2.5 and 3.5 lie in [2.4, 3.6), 1.5 and 4.5 do not.
    Canvas f(6, 1);
    f.fillQuad(Affine::identity(), Rect(2.4f, 0, 1.2f, 1), kGreen);
    EXPECT_EQ(countPixels(f, kGreen), 2);
    EXPECT_TRUE(colorIs(f.pixel(2, 0), kGreen));
    EXPECT_TRUE(colorIs(f.pixel(3, 0), kGreen));
}

TEST_F(CanvasTest, ShapesSharingAnEdgeNeitherOverlapNorLeaveGaps) {
    // Two half-transparent halves of one rectangle under an awkward transform: a pixel blended
    // twice would read 191, a gap 0.
    for (float deg : {0.f, 17.f, 45.f, 90.f, 200.f}) {
        Canvas c(40, 40);
        c.clear(kBlack);
        const Affine m = rotationScale(deg, 1.37f, 20.3f, 19.8f);
        const Color4B half(255, 255, 255, 128);
        // The halves meet at x = -2.75, since -10 + 7.25 = -2.75, and their widths add up to 7.25
        // + 12.75 = 20. These numbers are exact in binary, so both quads start from the same value
        // for the shared edge.
        c.fillQuad(m, Rect(-10, -8, 7.25f, 16), half);
        c.fillQuad(m, Rect(-2.75f, -8, 12.75f, 16), half);
        Canvas whole(40, 40);
        whole.clear(kBlack);
        whole.fillQuad(m, Rect(-10, -8, 20, 16), half);
        // The halves must give the same bytes as the rectangle drawn in one go, which catches both
        // a missing pixel and one that was blended twice along the seam.
        EXPECT_EQ(hashCanvas(c), hashCanvas(whole)) << deg;
        EXPECT_EQ(countPixels(c, {191, 191, 191, 255}), 0) << deg;
        // Guards against passing with nothing drawn. The rectangle covers about 20 * 16 * 1.37 *
        // 1.37 = 600 pixels.
        EXPECT_GT(countPixels(c, {128, 128, 128, 255}), 500) << deg;
    }
}

TEST_F(CanvasTest, SourceOverBlendingInIntegers) {
    // Over an opaque pixel a channel is (src * a + dst * (255 - a) + 127) / 255. In the quarter
    // row, red is (200 * 64 + 100 * 191 + 127) / 255 = 125. Over a translucent pixel both colours
    // are weighted by their share of the resulting alpha: with two alphas of 128 the weights are
    // 128 * 255 = 32640 and 128 * 127 = 16256, so red is 255 * 32640 / 48896 = 170 and the new
    // alpha is 192.
    struct Case {
        const char* what;
        Color4B dst, src, expected;
    } cases[] = {
        {"half white on black", kBlack, {255, 255, 255, 128}, {128, 128, 128, 255}},
        {"quarter on colour", {100, 50, 200, 255}, {200, 100, 0, 64}, {125, 63, 150, 255}},
        {"onto transparent", kClear, {10, 20, 30, 77}, {10, 20, 30, 77}},
        {"onto translucent", {0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
        {"alpha 0 changes nothing", {1, 2, 3, 4}, {255, 255, 255, 0}, {1, 2, 3, 4}},
        {"alpha 255 replaces", {1, 2, 3, 4}, {9, 8, 7, 255}, {9, 8, 7, 255}},
    };
    for (const Case& k : cases) {
        Canvas c(1, 1);
        c.clear(k.dst);
        c.fillQuad(Affine::identity(), Rect(0, 0, 1, 1), k.src);
        EXPECT_TRUE(colorIs(c.pixel(0, 0), k.expected)) << k.what;

        // The same arithmetic for a texel.
        Canvas t(1, 1);
        // Fills and textures must agree to the bit, so the source colour is drawn again as a
        // one-texel picture at full size.
        t.clear(k.dst);
        RefPtr<Image> img = makeImage(1, 1, [&](int, int) { return k.src; });
        TexturedQuad q;
        q.texture = textureOf(img);
        q.source = Rect(0, 0, 1, 1);
        q.quad = Rect(0, 0, 1, 1);
        t.drawTexture(Affine::identity(), q);
        EXPECT_TRUE(colorIs(t.pixel(0, 0), k.expected)) << k.what << " (texture)";
    }
}

// Every source alpha over opaque and translucent targets, in spans long enough for the vector
// path, against the formula of canvas.h computed here pixel by pixel.
TEST_F(CanvasTest, WideSpansMatchTheBlendFormulaExactly) {
    // Alpha runs from 0 to 255 along row 0 and back down along row 1, so a width of 256 meets each
    // alpha value once in either row.
    auto texel = [](int x, int y) {
        return Color4B(uint8_t(x), uint8_t(255 - x), uint8_t((x * 7 + y * 50) & 255), uint8_t(y == 0 ? x : 255 - x));
    };
    auto target = [](int x, int y) {  // row 0 opaque; row 1 mixes opaque and translucent pixels
        // In row 1 each third pixel is opaque and the others take their alpha from x, so
        // neighbouring pixels need different formulas within one span.
        const uint8_t a = y == 0 || x % 3 == 0 ? 255 : uint8_t(x);
        return Color4B(uint8_t(x * 3), uint8_t(x ^ 0x5A), uint8_t(200 - x / 2), a);
    };
    // Adding 127 before the division rounds to nearest: 31900 gives 125, and 128 gives 1 where
    // plain division would give 0.
    auto round255 = [](uint32_t v) { return (v + 127) / 255; };
    auto reference = [&](Color4B d, Color4B s) {
        // This case has to come first. With both alphas at 0 the total further down would be 0 and
        // the division undefined.
        if (s.a == 0) return d;
        if (s.a == 255) return s;
        if (d.a == 255) {
            auto mix = [&](uint8_t sc, uint8_t dc) { return uint8_t(round255(sc * s.a + dc * (255 - s.a))); };
            return Color4B(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255);
        }
        // The weights are alphas scaled by 255, so total is the resulting alpha times 255. Colours
        // are divided by total, and alpha is total brought back to 0..255. Adding total / 2 rounds
        // to nearest.
        const uint32_t ws = s.a * 255u, wd = d.a * (255u - s.a), total = ws + wd;
        auto mix = [&](uint8_t sc, uint8_t dc) { return uint8_t((sc * ws + dc * wd + total / 2) / total); };
        return Color4B(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), uint8_t(round255(total)));
    };
    RefPtr<Image> img = makeImage(256, 2, texel);
    // The three cases are texels used as they are, texels changed in both colour and alpha, and a
    // nearly invisible picture whose alpha never exceeds 9.
    struct Case {
        Color3B tint;
        uint8_t opacity;
    } cases[] = {{Color3B::white(), 255}, {{200, 100, 50}, 177}, {Color3B::white(), 9}};
    for (const Case& k : cases) {
        Canvas c(256, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 256; ++x) {
                const Color4B t = target(x, y);
                // Written straight into memory, since a fill would blend and a clear would give
                // all pixels one colour. Memory rows run from the top, so drawing row y is stored
                // at row 1 - y.
                uint8_t* p = c.data() + ((1 - y) * 256 + x) * 4;
                p[0] = t.r, p[1] = t.g, p[2] = t.b, p[3] = t.a;
            }
        TexturedQuad q;
        q.texture = textureOf(img);
        // Source and quad have the same size, so one texel lands on one pixel and sampling can't
        // disturb the comparison.
        q.source = Rect(0, 0, 256, 2);
        q.quad = Rect(0, 0, 256, 2);
        q.tint = k.tint;
        q.opacity = k.opacity;
        c.drawTexture(Affine::identity(), q);
        int wrong = 0;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 256; ++x) {
                Color4B s = texel(x, 1 - y);  // texture row 0 is the top (drawing row 1)
                // Tint and opacity are applied and rounded before blending. Folding them into the
                // blend and rounding once could differ by one from the expected bytes.
                s = Color4B(uint8_t(round255(s.r * k.tint.r)), uint8_t(round255(s.g * k.tint.g)),
                            uint8_t(round255(s.b * k.tint.b)), uint8_t(round255(s.a * k.opacity)));
                const Color4B want = reference(target(x, y), s);
                // The left side must be tested first, so that wrong counts mismatches alone. The
                // first four are reported in full and the rest are merely counted, which keeps a
                // broken build's output readable.
                if (c.pixel(x, y) != want && ++wrong < 5)
                    ADD_FAILURE() << "opacity " << int(k.opacity) << " at " << x << "," << y << ": "
                                  << colorIs(c.pixel(x, y), want).message();
            }
        EXPECT_EQ(wrong, 0) << int(k.opacity);
    }
}

TEST_F(CanvasTest, TintAndOpacityModulateTexels) {
    RefPtr<Image> img = makeImage(1, 1, [](int, int) { return Color4B(200, 100, 50, 255); });
    // Tint scales colour and opacity scales alpha. A tint of 128 turns 200 into 200 * 128 / 255 =
    // 100. With opacity 51 that 100 is then blended over black at alpha 51, giving 100 * 51 / 255
    // = 20. The result stays opaque because the target is.
    struct Case {
        Color3B tint;
        uint8_t opacity;
        Color4B onBlack;
    } cases[] = {
        {Color3B::white(), 255, {200, 100, 50, 255}},
        {{128, 255, 0}, 255, {100, 100, 0, 255}},
        {Color3B::white(), 128, {100, 50, 25, 255}},
        {{128, 255, 0}, 51, {20, 20, 0, 255}},
        {Color3B::white(), 0, kBlack},
    };
    for (const Case& k : cases) {
        Canvas c(1, 1);
        c.clear(kBlack);
        TexturedQuad q;
        q.texture = textureOf(img);
        q.source = Rect(0, 0, 1, 1);
        q.quad = Rect(0, 0, 1, 1);
        q.tint = k.tint;
        q.opacity = k.opacity;
        c.drawTexture(Affine::identity(), q);
        EXPECT_TRUE(colorIs(c.pixel(0, 0), k.onBlack)) << int(k.opacity);
    }
}

TEST_F(CanvasTest, NearestSamplingStretchFlipsAndSourceRect) {
    RefPtr<Image> img = quadrantImage();  // top: red green, bottom: blue white
    // The colours are named by their place on the canvas, after flipping. The last two rows take
    // part of the texture and stretch it over the same quad, so a single texel fills all four
    // corners.
    struct Case {
        const char* what;
        Rect source;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"plain", Rect(0, 0, 2, 2), false, false, kRed, kGreen, kBlue, kWhite},
        {"flip x", Rect(0, 0, 2, 2), true, false, kGreen, kRed, kWhite, kBlue},
        {"flip y", Rect(0, 0, 2, 2), false, true, kBlue, kWhite, kRed, kGreen},
        {"flip both", Rect(0, 0, 2, 2), true, true, kWhite, kBlue, kGreen, kRed},
        {"top-right texel", Rect(1, 0, 1, 1), false, false, kGreen, kGreen, kGreen, kGreen},
        {"bottom row", Rect(0, 1, 2, 1), false, false, kBlue, kWhite, kBlue, kWhite},
    };
    for (const Case& k : cases) {
        Canvas c(6, 6);
        TexturedQuad q;
        q.texture = textureOf(img);
        q.source = k.source;
        // Two texels stretched over four pixels give each texel a block of 2 by 2. After the move
        // by (1, 1) the top left texel covers x 1..2 and y 3..4, which is why both (1, 4) and (2,
        // 3) must show it.
        q.quad = Rect(0, 0, 4, 4);
        q.flipX = k.flipX;
        q.flipY = k.flipY;
        c.drawTexture(Affine::translation(1, 1), q);  // covers pixels 1..4
        EXPECT_TRUE(colorIs(c.pixel(1, 4), k.topLeft)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(2, 3), k.topLeft)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(4, 4), k.topRight)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(1, 1), k.bottomLeft)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(3, 2), k.bottomRight)) << k.what;
        // The two checks on opposite corners make sure the quad doesn't spill over its edges.
        EXPECT_TRUE(colorIs(c.pixel(0, 0), kClear)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(5, 5), kClear)) << k.what;
    }

    // A source reaching past the texture is clipped to it; one entirely outside draws nothing.
    Canvas c(4, 4);
    TexturedQuad q;
    q.texture = textureOf(img);
    q.source = Rect(-3, -3, 10, 10);
    q.quad = Rect(0, 0, 4, 4);
    c.drawTexture(Affine::identity(), q);
    // Asks that no pixel stays empty, not which texel lands where.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color4B p = c.pixel(x, y);
            EXPECT_TRUE(p == kRed || p == kGreen || p == kBlue || p == kWhite);
        }
    Canvas none(4, 4);
    q.source = Rect(5, 5, 2, 2);
    none.drawTexture(Affine::identity(), q);
    EXPECT_EQ(countPixels(none, kClear), 16);
}

TEST_F(CanvasTest, ClipRectanglesNestAndPop) {
    Canvas c(10, 10);
    c.pushClip(Rect(2, 2, 6, 6));
    c.pushClip(Rect(4.4f, 0, 100, 100));  // centre 4.5 is inside, so x from 4
    // The second clip is cut to the first, leaving x 4..7 and y 2..7. x1 is exclusive, so 8 is the
    // first column outside, and 4 * 6 pixels can be painted.
    EXPECT_EQ(c.clipBox().x0, 4);
    EXPECT_EQ(c.clipBox().x1, 8);
    c.fillQuad(Affine::identity(), Rect(0, 0, 10, 10), kRed);
    EXPECT_EQ(countPixels(c, kRed), 4 * 6);
    EXPECT_TRUE(colorIs(c.pixel(4, 2), kRed));
    EXPECT_TRUE(colorIs(c.pixel(3, 2), kClear));
    EXPECT_TRUE(colorIs(c.pixel(7, 7), kRed));
    EXPECT_TRUE(colorIs(c.pixel(8, 7), kClear));
    c.popClip();
    // Popping brings back the outer clip of 6 by 6, and the opaque green also covers the red left
    // from before.
    c.fillQuad(Affine::identity(), Rect(0, 0, 10, 10), kGreen);
    EXPECT_EQ(countPixels(c, kGreen), 36);
    c.popClip();
    c.popClip();  // one too many: harmless
    c.pushClip(Rect(3, 3, 0, 5));  // empty clip: nothing drawn
    c.fillQuad(Affine::identity(), Rect(0, 0, 10, 10), kBlue);
    EXPECT_EQ(countPixels(c, kBlue), 0);
    c.popClip();
    c.clear(kWhite);  // clear ignores the clip
    EXPECT_EQ(countPixels(c, kWhite), 100);
}

TEST_F(CanvasTest, ShapesOffTheTargetAndDegenerateTransformsAreSafe) {
    Canvas c(8, 8);
    c.fillQuad(Affine::translation(-5, 6), Rect(0, 0, 7, 7), kRed);  // pixels x 0..1, y 6..7
    // The rectangle spans x -5..2 and y 6..13, and what remains on an 8 by 8 canvas is two columns
    // by two rows.
    EXPECT_EQ(countPixels(c, kRed), 4);
    EXPECT_TRUE(colorIs(c.pixel(1, 7), kRed));

    // These calls mainly have to return: they lead to divisions by zero or coordinates far beyond
    // the range of an int if passed on unchecked.
    Canvas d(8, 8);
    RefPtr<Image> img = quadrantImage();
    TexturedQuad q;
    q.texture = textureOf(img);
    q.source = Rect(0, 0, 2, 2);
    q.quad = Rect(0, 0, 2, 2);
    d.drawTexture(Affine::scaling(0, 3), q);                // singular
    d.drawTexture(Affine::scaling(1e-9f, 1e-9f), q);        // nearly singular
    d.drawTexture(Affine::translation(1e9f, -1e9f), q);     // far away
    d.drawTexture(rotationScale(33, 1e7f, 4, 4), q);        // huge, covers everything
    d.fillQuad(Affine::scaling(1e30f, 1e30f), Rect(0, 0, 1, 1), kBlue);
    d.fillQuad(Affine::identity(), Rect(0, 0, -3, 4), kRed);  // negative size

    q.texture = nullptr;
    d.drawTexture(Affine::identity(), q);
    // The huge blue fill has painted over any red texels of the picture, so red found here could
    // come only from the rectangle of negative size or the quad without a texture.
    EXPECT_EQ(countPixels(d, kRed), 0);

    // Infinities and NaNs draw nothing; overflowing but finite shapes still draw.
    Canvas e(8, 8);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    e.fillQuad(Affine::translation(inf, 0), Rect(0, 0, 2, 2), kRed);
    e.fillQuad(Affine::scaling(nan, 1), Rect(0, 0, 2, 2), kRed);
    e.fillQuad(Affine::identity(), Rect(nan, 0, 2, 2), kRed);
    q.texture = textureOf(img);
    q.source = Rect(nan, 0, 2, 2);
    e.drawTexture(Affine::identity(), q);
    // A clip made of NaNs lets nothing through, or the fill below it would cover the whole canvas.
    e.pushClip(Rect(nan, nan, 4, 4));
    e.fillQuad(Affine::identity(), Rect(0, 0, 8, 8), kRed);
    e.popClip();
    EXPECT_EQ(countPixels(e, kClear), 64);
    // 3e38 * 10 overflows float, but the transform and rectangle are finite themselves, so the
    // shape counts as very large and covers all 64 pixels.
    e.fillQuad(Affine::scaling(3e38f, 3e38f), Rect(-10, -10, 20, 20), kBlue);  // bounds overflow
    EXPECT_EQ(countPixels(e, kBlue), 64);
    q.source = Rect(1e30f, -1e30f, 2e30f, 2e30f);  // right of the texture: nothing left of it
    e.drawTexture(Affine::identity(), q);
    q.source = Rect(-1e30f, -1e30f, 3e30f, 3e30f);  // over 2^20 texels per pixel: not drawn
    e.drawTexture(Affine::identity(), q);
    EXPECT_EQ(countPixels(e, kBlue), 64);

    // Zero or negative sides give a canvas without storage. Drawing on it does nothing, and
    // reading a pixel returns the clear colour.
    Canvas empty(0, -4);
    EXPECT_EQ(empty.dataLength(), 0u);
    empty.fillQuad(Affine::identity(), Rect(0, 0, 5, 5), kRed);
    EXPECT_TRUE(colorIs(empty.pixel(0, 0), kClear));
}

TEST_F(CanvasTest, LinesCoverTheirWidthWithoutGaps) {
    Canvas c(12, 12);
    // Width is split evenly about the line, so y = 5 with width 2 covers y 4..6. The ends aren't
    // extended: x stops at 8, and pixel 8 stays empty.
    c.drawLine(Affine::identity(), Vec2(1, 5), Vec2(8, 5), 2, kRed);
    EXPECT_EQ(countPixels(c, kRed), 7 * 2);  // x 1..7, y 4..5
    EXPECT_TRUE(colorIs(c.pixel(1, 4), kRed));
    EXPECT_TRUE(colorIs(c.pixel(7, 5), kRed));
    EXPECT_TRUE(colorIs(c.pixel(8, 5), kClear));
    EXPECT_TRUE(colorIs(c.pixel(3, 6), kClear));

    Canvas d(40, 40);
    d.drawLine(Affine::translation(2, 2), Vec2(0, 0), Vec2(30, 21), 1, kGreen);
    // After the translation the line runs from (2, 2) to (32, 23). Rows 3..21 lie wholly between
    // its ends, so a row without a green pixel would be a gap; the partly covered end rows are
    // left out.
    for (int y = 3; y < 22; ++y) {
        int n = 0;
        for (int x = 0; x < 40; ++x) n += d.pixel(x, y) == kGreen;
        EXPECT_GE(n, 1) << "row " << y;
    }
    Canvas e(4, 4);
    // A line without length has no direction to build its width on, and one without width has no
    // area; both draw nothing.
    e.drawLine(Affine::identity(), Vec2(1, 1), Vec2(1, 1), 3, kRed);
    e.drawLine(Affine::identity(), Vec2(0, 1), Vec2(3, 1), 0, kRed);
    EXPECT_EQ(countPixels(e, kRed), 0);
}

// A rotated, scaled, tinted, translucent quad over a translucent background, pinned by hash so that
// any change to coverage, sampling or blending shows.
TEST_F(CanvasTest, RotatedScenePinnedByHash) {
    RefPtr<Image> img = makeImage(7, 5, [](int x, int y) {
        // Alpha runs from 90 to 250, so no texel is skipped or copied outright and each one drawn
        // goes through the full blend.
        return Color4B(uint8_t(x * 36), uint8_t(y * 60), uint8_t(255 - x * 20), uint8_t(90 + x * 20 + y * 10));
    });
    Canvas c(64, 48);
    c.clear(Color4B(20, 40, 60, 200));
    TexturedQuad q;
    q.texture = textureOf(img);
    q.source = Rect(0, 0, 7, 5);
    q.quad = Rect(-3.5f, -2.5f, 7, 5);
    q.tint = Color3B(250, 200, 120);
    q.opacity = 220;
    c.drawTexture(rotationScale(30, 5.3f, 31.7f, 23.2f), q);
    c.fillQuad(rotationScale(-12, 1, 10, 10), Rect(0, 0, 20, 6), Color4B(255, 255, 0, 100));
    c.drawLine(Affine::identity(), Vec2(3, 40), Vec2(60, 30), 1.5f, Color4B(0, 255, 255, 180));
    // A deliberate change to the rasterizer's results needs a new hash here, after the picture
    // itself has been checked.
    EXPECT_EQ(hashCanvas(c), 0xf508ac8bb191781dull);  // FNV-1a 64 of the pixels
}

#if defined(HC_BLEND_WIDE)
// The eight-pixel path and the four-pixel one give the same bytes: opaque, translucent and mixed
// targets (the opaque one known from the clear or not), straight runs, stretched, rotated,
// tinted and faded quads, fills; spans of every length around the vector widths.
TEST_F(CanvasTest, WideAndNarrowBlendingPathsDrawTheSamePixels) {
    if (!blend::wideAvailable()) GTEST_SKIP() << "no AVX2 on this processor";
    RefPtr<Image> img = makeImage(37, 23, [](int x, int y) {
        // Mixes invisible, opaque and translucent texels along a row, so one vector holds pixels
        // that would take different branches in scalar code.
        const uint8_t a = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 7 == 0 ? 255 : uint8_t(x * 7 + y * 11);
        return Color4B(uint8_t(x * 9), uint8_t(y * 13), uint8_t(x ^ y), a);
    });
    auto draw = [&](bool opaqueClear) {
        Canvas c(96, 64);
        c.clear(opaqueClear ? Color4B(20, 40, 60, 255) : Color4B(20, 40, 60, 180));
        // The canvas is 96 wide, so pixel 100 is column 4 of memory row 1, and offset 3 is its
        // alpha byte.
        if (!opaqueClear) c.data()[4 * 100 + 3] = 255;  // one opaque pixel among translucent ones
        TexturedQuad q;
        q.texture = textureOf(img);
        q.source = Rect(0, 0, 37, 23);
        // Widths go 1, 4, 7 up to 37, which leaves different remainders after whole groups of four
        // or eight pixels. The quad also moves right by w, so the spans start at different
        // columns.
        for (int w = 1; w <= 37; w += 3) {
            q.quad = Rect(0, 0, float(w), 23);
            q.source = Rect(0, 0, float(w), 23);
            c.drawTexture(Affine::translation(float(w), float(w % 40)), q);
        }
        q.source = Rect(0, 0, 37, 23);
        q.quad = Rect(0, 0, 61, 40);
        q.tint = Color3B(250, 120, 30);
        q.opacity = 190;
        c.drawTexture(Affine::translation(5, 3), q);
        q.quad = Rect(-18, -11, 37, 23);
        c.drawTexture(rotationScale(33, 1.4f, 50, 30), q);
        c.fillQuad(Affine::identity(), Rect(3, 50, 80, 9), Color4B(255, 0, 90, 140));
        return hashCanvas(c);
    };
    for (bool opaqueClear : {true, false}) {
        // The switch outlives this test. Setting it to true last leaves the wide path on for the
        // tests that follow.
        blend::setWideEnabled(false);
        const uint64_t narrow = draw(opaqueClear);
        blend::setWideEnabled(true);
        EXPECT_EQ(draw(opaqueClear), narrow) << (opaqueClear ? "opaque target" : "translucent target");
    }
}
#endif

}  // namespace
}  // namespace eng

// The stroke painter (DrawManager::drawImage) against cairo painting the same strokes, side by
// side in one run (peer_timing.h). A 512 x 512 working copy over a target of the same size, both
// opaque; the sprite shows the working copy at the origin, so node space is picture pixels.
//   BM_CopyDab    copy mode, radius 25, no auto line: a disc of the target copied in (cairo:
//                 SOURCE operator, antialiasing off, a filled circle of the target pattern,
//                 which gives the same pixels; "differing_px" counts the pixels where the two
//                 pictures differ after the first dab)
//   BM_CoverDab   cover mode, radius 25: blended towards the target, more strongly near the
//                 centre (cairo: the target masked by a radial gradient, clipped to the circle)
//   BM_AutoLine   copy mode, radius 25, auto line, 18 pixels of travel per call: the band
//                 between the last and the new point plus the end disc (cairo: a 50-pixel wide
//                 line with round caps, SOURCE, antialiasing off)
// Our calls include the painter's share of showing the strokes: every third call updates the
// sprite's texture. Goals: a copy dab at most 10 us and no slower than cairo's; a cover dab
// faster than cairo's masked one; an auto-line call at most 20 us.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "peer_timing.h"
#include "tests/support/temp_folder.h"
#include "toolkit/draw_manager.h"

namespace {

constexpr int kSide = 512;
constexpr int kRadius = 25;
constexpr int kCallsPerIteration = 12;  // a multiple of 3: whole texture-rule rounds

eng::Color4B workingPixel(int x, int y) {
    return eng::Color4B(uint8_t(40 + x / 4), uint8_t(60 + y / 4), uint8_t(200 - (x + y) / 8), 255);
}
eng::Color4B targetPixel(int x, int y) {
    return eng::Color4B(uint8_t((x * 7) ^ (y * 3)), uint8_t(255 - x / 2), uint8_t(y / 2), 255);
}

// The two pictures as PNG files in a temporary folder (the painter loads them by name), and the
// same pixels as cairo surfaces.
struct Pictures {
    eng::test::TempFolder folder;
    std::string working, target;
    cairo_surface_t* cairoWorking = nullptr;
    cairo_surface_t* cairoTarget = nullptr;

    explicit Pictures(const char* tag) {
        working = folder.file(std::string("working_") + tag + ".png");
        target = folder.file(std::string("target_") + tag + ".png");
        write(working, workingPixel);
        write(target, targetPixel);
        cairoWorking = surface(workingPixel);
        cairoTarget = surface(targetPixel);
    }
    ~Pictures() {
        cairo_surface_destroy(cairoWorking);
        cairo_surface_destroy(cairoTarget);
    }
    template <class Fn>
    static void write(const std::string& path, Fn pixel) {
        eng::RefPtr<eng::Image> img = eng::RefPtr<eng::Image>::adopt(new eng::Image);
        img->initWithColor(kSide, kSide, eng::Color4B(0, 0, 0, 255));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) img->setPixel(x, y, pixel(x, y));
        img->savePng(path);
    }
    // Cairo's ARGB32 words (opaque, so premultiplying changes nothing), rows from the top.
    template <class Fn>
    static cairo_surface_t* surface(Fn pixel) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
        cairo_surface_flush(s);
        uint8_t* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const eng::Color4B c = pixel(x, y);
                reinterpret_cast<uint32_t*>(data + y * stride)[x] =
                    uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
            }
        cairo_surface_mark_dirty(s);
        return s;
    }
};

// Brush centres spread over the picture (node space, y up), the same on both sides.
std::vector<eng::Vec2> dabPoints() {
    std::vector<eng::Vec2> points;
    uint32_t seed = 2024;
    for (int i = 0; i < 96; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = float(30 + (seed >> 8) % (kSide - 60));
        seed = seed * 1664525u + 1013904223u;
        const float y = float(30 + (seed >> 8) % (kSide - 60));
        points.emplace_back(x, y);
    }
    return points;
}

// A closed curve walked 18 pixels at a time.
std::vector<eng::Vec2> strokePoints() {
    std::vector<eng::Vec2> points;
    float t = 0;
    eng::Vec2 last(256 + 200, 256);
    points.push_back(last);
    while (points.size() < 400) {
        t += 0.001f;
        const eng::Vec2 p(256 + 200 * std::cos(t), 256 + 180 * std::sin(2 * t));
        if ((p - last).length() >= 18.f) {
            points.push_back(p);
            last = p;
        }
    }
    return points;
}

// Cairo's pixel row for node-space row y.
double cairoY(float y) { return kSide - static_cast<int>(y) + 0.5; }
double cairoX(float x) { return static_cast<int>(x) + 0.5; }

struct Session {
    explicit Session(const char* tag) : pictures(tag) {
        eng::Engine::instance().reset();
        sprite = eng::Sprite::create(pictures.working);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(0, 0);
        cr = cairo_create(pictures.cairoWorking);
        cairo_set_source_surface(cr, pictures.cairoTarget, 0, 0);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    }
    ~Session() {
        cairo_destroy(cr);
        sprite.reset();
        eng::Engine::instance().reset();
    }
    void paint(eng::Vec2 at, DRAWTYPE type, bool autoLine) {
        DrawManager::getInstance()->drawImage(sprite.get(), at, pictures.working, pictures.target, type, kRadius,
                                              autoLine);
    }
    // Pixels where our working copy and cairo's differ.
    int differingPixels() {
        cairo_surface_flush(pictures.cairoWorking);
        const uint8_t* data = cairo_image_surface_get_data(pictures.cairoWorking);
        const int stride = cairo_image_surface_get_stride(pictures.cairoWorking);
        const eng::Image* ours = DrawManager::getInstance()->getInitImageIcon(pictures.working);
        int differing = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const uint32_t w = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                const eng::Color4B c = ours->pixel(x, y);
                differing += (uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b) != w;
            }
        return differing;
    }

    Pictures pictures;
    eng::RefPtr<eng::Sprite> sprite;
    cairo_t* cr = nullptr;
};

// Dabs at dabPoints() of our `type` against cairo's `peerDab`.
template <class PeerDab>
void compareDabs(benchmark::State& state, Session& s, DRAWTYPE type, PeerDab peerDab) {
    const std::vector<eng::Vec2> points = dabPoints();
    size_t ours = 0, peer = 0;
    bench::interleaved(
        state, kCallsPerIteration,
        [&] {
            for (int i = 0; i < kCallsPerIteration; ++i) s.paint(points[ours++ % points.size()], type, false);
        },
        [&] {
            for (int i = 0; i < kCallsPerIteration; ++i) peerDab(points[peer++ % points.size()]);
            cairo_surface_flush(s.pictures.cairoWorking);
        });
}

void BM_CopyDab(benchmark::State& state) {
    Session s("copy");
    const eng::Vec2 first = dabPoints()[0];
    cairo_set_operator(s.cr, CAIRO_OPERATOR_SOURCE);
    auto cairoDab = [&](eng::Vec2 p) {
        cairo_new_path(s.cr);
        cairo_arc(s.cr, cairoX(p.x), cairoY(p.y), kRadius, 0, 2 * M_PI);
        cairo_fill(s.cr);
    };
    s.paint(first, DRAWTYPE_COPY, false);
    cairoDab(first);
    const int differing = s.differingPixels();
    compareDabs(state, s, DRAWTYPE_COPY, cairoDab);
    state.counters["differing_px"] = differing;
}

void BM_CoverDab(benchmark::State& state) {
    Session s("cover");
    // Opaque target at the centre fading to nothing at the radius, moved to each dab.
    cairo_pattern_t* mask = cairo_pattern_create_radial(0, 0, 0, 0, 0, kRadius);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_set_operator(s.cr, CAIRO_OPERATOR_OVER);
    auto cairoDab = [&](eng::Vec2 p) {
        const double cx = cairoX(p.x), cy = cairoY(p.y);
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, -cx, -cy);
        cairo_pattern_set_matrix(mask, &m);
        cairo_save(s.cr);
        cairo_new_path(s.cr);
        cairo_arc(s.cr, cx, cy, kRadius, 0, 2 * M_PI);
        cairo_clip(s.cr);
        cairo_mask(s.cr, mask);
        cairo_restore(s.cr);
    };
    compareDabs(state, s, DRAWTYPE_COVER, cairoDab);
    cairo_pattern_destroy(mask);
}

void BM_AutoLine(benchmark::State& state) {
    Session s("line");
    const std::vector<eng::Vec2> points = strokePoints();
    cairo_set_operator(s.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_line_width(s.cr, 2 * kRadius);
    cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
    DrawManager::getInstance()->onDrawBegan(points[0]);
    size_t ours = 1, peer = 1;
    auto next = [&](size_t& i) {
        if (i == points.size()) i = 1;  // the curve is closed: its end meets its start
        return i++;
    };
    bench::interleaved(
        state, kCallsPerIteration,
        [&] {
            for (int i = 0; i < kCallsPerIteration; ++i) s.paint(points[next(ours)], DRAWTYPE_COPY, true);
        },
        [&] {
            for (int i = 0; i < kCallsPerIteration; ++i) {
                const size_t k = next(peer);
                const eng::Vec2 a = points[k - 1], b = points[k];
                cairo_new_path(s.cr);
                cairo_move_to(s.cr, cairoX(a.x), cairoY(a.y));
                cairo_line_to(s.cr, cairoX(b.x), cairoY(b.y));
                cairo_stroke(s.cr);
            }
            cairo_surface_flush(s.pictures.cairoWorking);
        });
}

}  // namespace

BENCHMARK(BM_CopyDab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoverDab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoLine)->Unit(benchmark::kMicrosecond);

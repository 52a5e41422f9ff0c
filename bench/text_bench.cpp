// Dialogue text speed: laying out and drawing the text of a dialogue bubble (26 points in a
// 400 x 110 area, as the care scenes show it) in four scripts. Goal: a dialogue laid out and
// drawn well inside a frame (16.7 ms); its cached draw at most 1 ms.
//   BM_DialogueCached/L      layout (shaping and line breaking) and draw, glyphs in the cache -
//                            every frame of a typed dialogue draws this way
//   BM_DialogueFirstTime/L   the same with the glyph cache emptied first: every glyph rasterised
//                            (the first frame a text shows)
//   BM_DialogueDrawOnly/L    draw alone, glyphs cached (a frame in which the text did not change)
//   BM_DialogueTyping/L      the typewriter's whole run: the text laid out and drawn once per
//                            character, one character more each time; per dialogue
//   BM_ShortLabelLayout      a layout's short label laid out (what each text of a loaded layout costs)
// L: 0 English, 1 Arabic, 2 Thai, 3 Chinese (the treatment's first dialogue in each).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/scene/engine.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace {

const char* const kDialogues[] = {
    "My pony is hurt! Please help me take care of it.",
    "مهري مصاب! ساعدني في علاجه من فضلك.",
    "ม้าแคระของฉันบาดเจ็บ! ช่วยฉันรักษามันหน่อยนะ",
    "小马受伤了！快来帮它治疗吧。",
};

void setUp() {
    static bool done = false;
    if (done) return;
    done = true;
    eng::setLogSink([](const eng::LogLine&) {});
    eng::Engine::instance().reset();
    eng::Files::get().addAssetRoot(HC_ASSET_DIR);
}

eng::RefPtr<eng::Text> bubbleText() {
    eng::RefPtr<eng::Text> t = eng::Text::create("", "", 26);
    t->setTextAreaSize(eng::Size(400, 110));
    t->setIgnoreContentAdapt(false);
    t->setTextColor(eng::Color4B(90, 60, 30, 255));
    return t;
}

// Lays the dialogue out afresh (the string changes between two that differ in their last byte
// only, so every call shapes and breaks the whole text) and draws it.
void layOutAndDraw(benchmark::State& state, bool emptyCache) {
    setUp();
    const std::string text = kDialogues[state.range(0)];
    const std::string other = text + " ";
    eng::RefPtr<eng::Text> t = bubbleText();
    eng::Canvas canvas(400, 110);
    eng::FontLibrary& fonts = eng::FontLibrary::instance();
    t->setString(text);
    t->draw(canvas, eng::DrawState{});
    bool flip = false;
    for (auto _ : state) {
        if (emptyCache) {
            state.PauseTiming();
            fonts.purge();
            state.ResumeTiming();
        }
        t->setString((flip = !flip) ? other : text);
        t->draw(canvas, eng::DrawState{});
        benchmark::DoNotOptimize(canvas.data());
    }
    size_t glyphs = 0;
    for (const eng::Text::Line& l : t->lines()) glyphs += l.glyphs.size();
    state.counters["glyphs"] = static_cast<double>(glyphs);
}

void BM_DialogueCached(benchmark::State& state) { layOutAndDraw(state, false); }
void BM_DialogueFirstTime(benchmark::State& state) { layOutAndDraw(state, true); }

void BM_DialogueDrawOnly(benchmark::State& state) {
    setUp();
    eng::RefPtr<eng::Text> t = bubbleText();
    t->setString(kDialogues[state.range(0)]);
    eng::Canvas canvas(400, 110);
    for (auto _ : state) {
        t->draw(canvas, eng::DrawState{});
        benchmark::DoNotOptimize(canvas.data());
    }
}

void BM_DialogueTyping(benchmark::State& state) {
    setUp();
    const std::string text = kDialogues[state.range(0)];
    const std::vector<eng::DecodedChar> chars = eng::decodeUtf8(text);
    eng::RefPtr<eng::Text> t = bubbleText();
    eng::Canvas canvas(400, 110);
    for (auto _ : state) {
        for (const eng::DecodedChar& c : chars) {
            t->setString(text.substr(0, c.byte + c.length));
            t->draw(canvas, eng::DrawState{});
        }
        benchmark::DoNotOptimize(canvas.data());
    }
    state.counters["ticks"] = static_cast<double>(chars.size());
}

// A layout's label ("Label 5", bold): layout alone, as every text of a loaded layout costs.
void BM_ShortLabelLayout(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        eng::TextLayout l = eng::layoutText("Label 5", "fonts/round.ttf", 20, 0);
        benchmark::DoNotOptimize(l);
    }
}

BENCHMARK(BM_DialogueCached)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialogueFirstTime)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialogueDrawOnly)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DialogueTyping)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortLabelLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

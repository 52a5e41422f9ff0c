// Fixture of the text layout tests: a fresh engine on the asset pack (its font table), log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "engine/text/text_layout.h"
#include "tests/support/font_file.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace test {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instance().reset();
        logs = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        Engine::instance().reset();
        logs.reset();
    }
    // Fonts from the asset pack's table, after any roots added by the test.
    void usePack() { Files::get().addAssetRoot(HC_ASSET_DIR); }
    // A font table of the test's own, as the pack's "fonts/fonts.json" of a root added first.
    void useTable(const std::string& json) {
        writeFile(root.file("fonts/fonts.json"), json);
        Files::get().addAssetRoot(root.path());
    }
    size_t logCount(const std::string& fragment) const {
        size_t n = 0;
        for (const LogLine& l : logs->lines) n += l.text.find(fragment) != std::string::npos;
        return n;
    }
    // The bytes of each line.
    static std::vector<std::string> lineTexts(const TextLayout& layout, const std::string& text) {
        std::vector<std::string> out;
        for (const TextLine& l : layout.lines) out.push_back(text.substr(l.begin, l.end - l.begin));
        return out;
    }
    // The pen position of the glyph of the cluster starting at byte `b` (the first such glyph).
    static float xOfByte(const TextLine& line, size_t b) {
        for (const PlacedGlyph& g : line.glyphs)
            if (g.byte == b) return g.x;
        ADD_FAILURE() << "no glyph for byte " << b;
        return -1.f;
    }

    std::unique_ptr<LogCapture> logs;
    TempFolder root;
};

}  // namespace test
}  // namespace eng

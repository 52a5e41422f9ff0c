// The generated picture pack: every manifest entry exists as a PNG of its declared size, and the
// shapes come out as the generator documents them.
#include <rapidjson/document.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

// Checks generated pictures by loading them through Image and comparing sizes and chosen pixels.
// The fixture registers the generated asset folder as a root, so load() can take pack-relative
// names. One test walks the JSON manifests and then resolves a picture through a search path as a
// sprite; the other samples pixels on both sides of each shape's edges, where an off-by-one would
// show.
class PicturesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Files::get().addAssetRoot(HC_GEN_ASSET_DIR);
    }
    RefPtr<Image> load(const std::string& name) {
        RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
        // A failed load is recorded without stopping the test, and the name in the message tells
        // which picture it was.
        EXPECT_TRUE(img->initWithImageFile(name)) << name;
        return img;
    }
};

TEST_F(PicturesTest, EveryManifestEntryIsGeneratedAtItsSize) {
    // The main manifest, then the per-part ones under assets/pictures/.
    std::vector<std::string> manifests = {std::string(HC_ASSET_DIR) + "/pictures.json"};
    // With the error code overload, a folder that can't be opened yields an empty range instead of
    // throwing, leaving just the main manifest to check.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(HC_ASSET_DIR) + "/pictures", ec))
        if (e.path().extension() == ".json") manifests.push_back(e.path().string());
    std::set<std::string> names;
    for (const std::string& manifest : manifests) {
        std::string text;
        ASSERT_TRUE(Files::get().readText(manifest, text));
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        // Fatal, because indexing the document below needs a successfully parsed object.
        ASSERT_FALSE(doc.HasParseError()) << manifest;
        for (const auto& entry : doc["pictures"].GetArray()) {
            const std::string name = entry["name"].GetString();
            // The set spans all manifests, so a name repeated in two different files fails as
            // well.
            EXPECT_TRUE(names.insert(name).second) << name;
            RefPtr<Image> img = load(name);
            EXPECT_EQ(img->width(), entry["width"].GetInt()) << name;
            EXPECT_EQ(img->height(), entry["height"].GetInt()) << name;
        }
    }
    for (const char* shell : {"common/logo.png", "common/loading_bg.png", "common/gray.png", "common/banner_bg.png",
                              "common/btn_home.png"})
        EXPECT_TRUE(names.count(shell)) << shell;

    // A sprite from the pack gets the picture's size and logs nothing.
    LogCapture log;
    // Lets the bare file name below resolve inside common/, while fileName() still reports the
    // name as it was passed.
    Files::get().addSearchPath("common");
    Sprite* s = Sprite::create("btn_home.png");
    EXPECT_EQ(s->getContentSize(), Size(96, 96));
    EXPECT_FALSE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->fileName(), "btn_home.png");
    EXPECT_EQ(s->getTexture()->filePath(), std::string(HC_GEN_ASSET_DIR) + "/common/btn_home.png");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PicturesTest, ShapesFollowTheGeneratorRules) {
    const Color4B blue(0, 0, 255, 255), yellow(255, 255, 0, 255), green(0, 255, 0, 255);
    RefPtr<Image> checker = load("test/checker_16x16.png");  // 4-pixel cells, red first
    EXPECT_TRUE(colorIs(checker->pixel(0, 0), kRed));
    EXPECT_TRUE(colorIs(checker->pixel(3, 3), kRed));
    EXPECT_TRUE(colorIs(checker->pixel(4, 0), blue));
    EXPECT_TRUE(colorIs(checker->pixel(0, 4), blue));
    // Cell (3, 3), since 15 / 4 = 3; the cell indices add up to an even number, which means red.
    EXPECT_TRUE(colorIs(checker->pixel(15, 15), kRed));

    RefPtr<Image> circle = load("test/circle_9x9.png");  // transparent outside the inscribed circle
    EXPECT_TRUE(colorIs(circle->pixel(4, 4), green));
    // Measured between pixel centres, (0, 4) is 4 from the middle, within the 4.5 radius; (0, 0)
    // is about 5.7 away.
    EXPECT_TRUE(colorIs(circle->pixel(0, 4), green));
    EXPECT_TRUE(colorIs(circle->pixel(0, 0), kClear));
    EXPECT_TRUE(colorIs(circle->pixel(8, 8), kClear));

    RefPtr<Image> ring = load("test/ring_20x20.png");  // a 3-pixel band
    EXPECT_TRUE(colorIs(ring->pixel(10, 10), kClear));
    EXPECT_TRUE(colorIs(ring->pixel(0, 10), kWhite));
    // Last pixel of the band: columns 0 to 2 are white at this height, and column 3 is already the
    // hole.
    EXPECT_TRUE(colorIs(ring->pixel(2, 10), kWhite));
    EXPECT_TRUE(colorIs(ring->pixel(3, 10), kClear));
    EXPECT_TRUE(colorIs(ring->pixel(0, 0), kClear));

    RefPtr<Image> gradient = load("test/gradient_1x3.png");  // top colour to bottom colour
    EXPECT_TRUE(colorIs(gradient->pixel(0, 0), kBlack));
    // Halfway between 0 and 255 is 127.5, stored as 128.
    EXPECT_TRUE(colorIs(gradient->pixel(0, 1), {128, 128, 128, 255}));
    EXPECT_TRUE(colorIs(gradient->pixel(0, 2), kWhite));

    RefPtr<Image> stripes = load("test/stripes_6x2.png");  // 2-pixel bands from the left
    const Color4B row[6] = {yellow, yellow, kClear, kClear, yellow, yellow};
    for (int x = 0; x < 6; ++x) EXPECT_TRUE(colorIs(stripes->pixel(x, 1), row[x])) << x;

    RefPtr<Image> gray = load("common/gray.png");
    EXPECT_TRUE(colorIs(gray->pixel(500, 300), {0, 0, 0, 160}));
}

}  // namespace
}  // namespace eng

// Textures made from images, the placeholder, and the texture cache (lookup, missing pictures,
// purge).
#include "engine/render/texture.h"

#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

// A failed ASSERT returns from this helper only, so the calling test carries on. The null check
// comes first because every later line dereferences t.
void expectPlaceholder(const Texture* t) {
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder());
    ASSERT_EQ(t->width(), Texture::kPlaceholderSide);
    ASSERT_EQ(t->height(), Texture::kPlaceholderSide);
    // 8-pixel cells, magenta in the top-left one.
    EXPECT_TRUE(colorIs(t->pixel(0, 0), Texture::kPlaceholderLight));
    // The last pixel of the first cell. The next three points lie just past its edges and its
    // corner, so a cell size off by one fails here.
    EXPECT_TRUE(colorIs(t->pixel(7, 7), Texture::kPlaceholderLight));
    EXPECT_TRUE(colorIs(t->pixel(8, 0), Texture::kPlaceholderDark));
    EXPECT_TRUE(colorIs(t->pixel(0, 8), Texture::kPlaceholderDark));
    EXPECT_TRUE(colorIs(t->pixel(8, 8), Texture::kPlaceholderLight));
    // Cell (3, 3), since 31 / 8 = 3. Its indices add up to an even number, as in cell (0, 0), so
    // it is light.
    EXPECT_TRUE(colorIs(t->pixel(31, 31), Texture::kPlaceholderLight));
}

using TextureTest = EngineTest;

TEST_F(TextureTest, CopiesImagePixelsAndKeepsThemReadable) {
    RefPtr<Image> img = quadrantImage();
    RefPtr<Texture> t = Texture::createWithImage(img.get());
    img->setPixel(0, 0, kBlack);  // the texture holds its own copy
    EXPECT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->getContentSize(), Size(2, 2));
    EXPECT_TRUE(colorIs(t->pixel(0, 0), kRed));
    EXPECT_TRUE(colorIs(t->pixel(1, 0), kGreen));
    EXPECT_TRUE(colorIs(t->pixel(0, 1), kBlue));
    // 2 x 2 pixels at 4 bytes each.
    EXPECT_EQ(t->dataLength(), 16u);
}

TEST_F(TextureTest, UpdateRectCopiesOnlyThatRectangleOfASameSizeImage) {
    RefPtr<Image> img = makeImage(3, 3, [](int, int) { return kRed; });
    RefPtr<Texture> t = Texture::createWithImage(img.get());
    const uint8_t* pixels = t->data();
    // The whole source turns blue, not just the part to be copied, so a copy that spills over the
    // rectangle shows up as a blue pixel among the red.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) img->setPixel(x, y, kBlue);
    // The rectangle covers x 1..2 and y 1..2, ending exactly on the last row and column, which is
    // still allowed. Four pixels turn blue and five stay red.
    ASSERT_TRUE(t->updateRect(img.get(), 1, 1, 2, 2));
    EXPECT_EQ(t->data(), pixels) << "in place";
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(colorIs(t->pixel(x, y), x >= 1 && y >= 1 ? kBlue : kRed)) << x << "," << y;

    // Another size, a rectangle reaching outside or empty, a placeholder: refused, nothing changes.
    RefPtr<Image> other = makeImage(2, 3, [](int, int) { return kGreen; });
    // The first case is refused for the image's size alone, as its 1x1 rectangle would fit both.
    // The second and third overshoot by one: 2 + 2 = 4 on a side of 3.
    struct Case {
        const Image* image;
        int x, y, w, h;
    } refused[] = {{other.get(), 0, 0, 1, 1}, {img.get(), 2, 0, 2, 1}, {img.get(), 0, 2, 1, 2},
                   {img.get(), -1, 0, 1, 1}, {img.get(), 0, 0, 0, 1},  {nullptr, 0, 0, 1, 1}};
    for (const Case& k : refused) EXPECT_FALSE(t->updateRect(k.image, k.x, k.y, k.w, k.h)) << k.x << "," << k.y;
    // A refused call that copied anyway would leave green here from the other image, or blue from
    // img.
    EXPECT_TRUE(colorIs(t->pixel(0, 0), kRed));
    RefPtr<Texture> placeholder = Texture::createPlaceholder();
    // Exactly as large as the placeholder, so the refusal below cannot come from a size mismatch.
    RefPtr<Image> big = makeImage(Texture::kPlaceholderSide, Texture::kPlaceholderSide, [](int, int) { return kGreen; });
    EXPECT_FALSE(placeholder->updateRect(big.get(), 0, 0, 1, 1));
    expectPlaceholder(placeholder.get());
}

TEST_F(TextureTest, EmptyImageGivesThePlaceholder) {
    Image empty;
    // An image without pixels and a null image both end in a usable texture, not in a null
    // pointer.
    expectPlaceholder(Texture::createWithImage(&empty));
    expectPlaceholder(Texture::createWithImage(nullptr));
    expectPlaceholder(Texture::createPlaceholder());
}

class TextureCacheTest : public EngineTest {
protected:
    // The directory has to exist before a picture can be saved into it. With "common" as a search
    // path, the bare name "quad.png" leads to common/quad.png.
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directory(dir.file("common"));
        ASSERT_TRUE(quadrantImage()->savePng(dir.file("common/quad.png")));
        ASSERT_TRUE(makeImage(3, 1, [](int, int) { return kBlue; })->savePng(dir.file("line.png")));
        // Present on disk but cut off after ten bytes, so the file is found and the failure comes
        // from decoding it.
        writeAll(dir.file("broken.png"), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0});
        Files::get().addAssetRoot(dir.path());
        Files::get().addSearchPath("common");
    }
    TextureCache& cache() { return Engine::instance().service<TextureCache>(); }
    TempFolder dir;
};

TEST_F(TextureCacheTest, KeyedByFullPath) {
    Texture* a = cache().get("quad.png");
    ASSERT_FALSE(a->isPlaceholder());
    EXPECT_EQ(a->filePath(), dir.file("common/quad.png"));
    EXPECT_EQ(a->width(), 2);
    // Another name of the same file, and the absolute path, share the texture.
    EXPECT_EQ(cache().get("common/quad.png"), a);
    EXPECT_EQ(cache().get(dir.file("common/quad.png")), a);
    // find only looks in the cache: it accepts the short name too, but gives null for a picture
    // that is not loaded.
    EXPECT_EQ(cache().find("quad.png"), a);
    // One file was asked for under three names and still takes one entry.
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(&TextureCache::instance(), &cache());
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureLogsAndGivesPlaceholder) {
    LogCapture log;
    Texture* missing = cache().get("nowhere/ghost.png");
    expectPlaceholder(missing);
    // No full path exists for a missing file, so the texture keeps the name as requested.
    EXPECT_EQ(missing->filePath(), "nowhere/ghost.png");
    EXPECT_EQ(log.count("missing picture: nowhere/ghost.png"), 1u);

    Texture* broken = cache().get("broken.png");
    expectPlaceholder(broken);
    EXPECT_EQ(log.count("missing picture: broken.png"), 1u);
    EXPECT_EQ(cache().size(), 0u);  // placeholders are not cached

    // A sprite on a missing picture shows the placeholder at its size.
    Sprite* s = Sprite::create("ghost.png");
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(32, 32));
    // The earlier message for "nowhere/ghost.png" does not contain this text, so the count covers
    // the sprite's request alone.
    EXPECT_EQ(log.count("missing picture: ghost.png"), 1u);
}

TEST_F(TextureCacheTest, PurgeDropsOnlyUnreferencedTextures) {
    // The RefPtr keeps the sprite, and through it the texture, alive once the pool has drained.
    RefPtr<Sprite> holder = Sprite::create("quad.png");
    cache().get("line.png");
    ASSERT_EQ(cache().size(), 2u);
    Engine::instance().runFrame(1.f / 60);  // drains the pool: only the cache and the sprite hold

    Engine::instance().purgeCachedData();
    EXPECT_EQ(Engine::instance().purgeCount(), 1u);
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().find("line.png"), nullptr);
    Texture* kept = cache().find("quad.png");
    ASSERT_EQ(kept, holder->getTexture());
    EXPECT_TRUE(colorIs(kept->pixel(1, 1), kWhite));  // its pixels survive

    // Loading again after a purge gives a fresh texture with the same content.
    Texture* again = cache().get("line.png");
    EXPECT_TRUE(colorIs(again->pixel(2, 0), kBlue));

    // Now neither texture has a holder besides the cache. The raw pointers kept and again do not
    // count as holders, so they must not be used after the next purge.
    holder.reset();
    Engine::instance().purgeCachedData();
    EXPECT_EQ(cache().size(), 0u);
}

}  // namespace
}  // namespace eng

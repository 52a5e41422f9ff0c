// Image decoding (PNG kinds, JPEG), re-decoding, PNG encoding, and bad input of every sort.
#include "engine/render/image.h"

#include <png.h>

#include <cstring>

#include "engine/platform/files.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

// A PNG of any colour type written with libpng (rows of raw samples as the format stores them).
struct PngSpec {
    // Describes one picture to encode. The samples in rows must already be packed the way PNG
    // stores them for this colour type and depth: four 1-bit pixels share one byte, and a 16-bit
    // sample takes two, high byte first.
    int width = 0, height = 0, colorType = 0, bitDepth = 8;
    bool interlaced = false;
    // One entry for each picture row. Left empty, the result is a file that ends after its header
    // chunks.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    // May be shorter than the palette; PNG treats the entries left over as opaque.
    std::vector<uint8_t> trnsAlpha;  // palette alpha
    // A separate flag, because any value of trnsKey can be a real key colour.
    bool trnsColor = false;
    png_color_16 trnsKey{};
};

// Fills in what all kinds need. Palette and transparency stay unset, and the caller adds them
// afterwards where a case needs them.
PngSpec spec(int w, int h, int colorType, int bitDepth, bool interlaced, std::vector<std::vector<uint8_t>> rows) {
    PngSpec s;
    s.width = w;
    s.height = h;
    s.colorType = colorType;
    s.bitDepth = bitDepth;
    s.interlaced = interlaced;
    s.rows = std::move(rows);
    return s;
}

std::vector<uint8_t> writePngVariant(const PngSpec& s) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point with a non-zero result, so it has to be
    // set up before the calls that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "fixture encoding failed";
        return {};
    }
    // The output goes to memory: libpng hands back &out through png_get_io_ptr, and the callback
    // appends each piece. No flush function is needed, as nothing is held back.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colorType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency must be set before png_write_info, which writes them out together
    // with the header. Set later, they would be missing from the file.
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
    if (!s.trnsAlpha.empty())
        png_set_tRNS(png, info, s.trnsAlpha.data(), static_cast<int>(s.trnsAlpha.size()), nullptr);
    if (s.trnsColor) png_set_tRNS(png, info, nullptr, 0, &s.trnsKey);
    png_write_info(png, info);
    if (s.rows.empty()) {  // header only: a file cut right after it
        png_destroy_write_struct(&png, &info);
        return out;
    }
    std::vector<png_bytep> rows;
    // libpng takes rows as non-const pointers even for writing. png_write_image also runs the
    // several passes of an interlaced picture, so the same rows serve both layouts.
    for (auto& r : s.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

class ImageTest : public EngineTest {
protected:
    TempFolder dir;
};

TEST_F(ImageTest, DecodesEveryPngKindToStraightRgba) {
    // The second pixel has exactly the key colour. It must decode with alpha 0 and keep its red,
    // green and blue.
    PngSpec rgbKey = spec(2, 1, PNG_COLOR_TYPE_RGB, 8, false, {{10, 20, 30, 40, 50, 60}});
    rgbKey.trnsColor = true;
    rgbKey.trnsKey.red = 40;
    rgbKey.trnsKey.green = 50;
    rgbKey.trnsKey.blue = 60;
    // The grey1 byte 0xA0 is 1010 0000 in binary, and its four leading bits give white, black,
    // white, black. In rgba16 the samples 0xFFFF, 0x0000, 0x8080 and 0x4000 shrink to 255, 0, 128
    // and 64.
    struct Case {
        const char* what;
        PngSpec spec;
        std::vector<Color4B> expected;  // row by row
    } cases[] = {
        {"rgb8", spec(2, 1, PNG_COLOR_TYPE_RGB, 8, false, {{10, 20, 30, 40, 50, 60}}), {{10, 20, 30, 255}, {40, 50, 60, 255}}},
        {"grey8", spec(2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{0, 200}}), {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"grey1", spec(4, 1, PNG_COLOR_TYPE_GRAY, 1, false, {{0xA0}}), {kWhite, kBlack, kWhite, kBlack}},
        {"grey+alpha", spec(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{100, 50}}), {{100, 100, 100, 50}}},
        {"rgba16", spec(1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {{0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0x40, 0x00}}),
         {{255, 0, 128, 64}}},
        {"two rows", spec(1, 2, PNG_COLOR_TYPE_RGBA, 8, false, {{1, 2, 3, 4}, {5, 6, 7, 8}}), {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"rgb colour key", rgbKey, {{10, 20, 30, 255}, {40, 50, 60, 0}}},
    };
    for (auto& c : cases) {
        const std::vector<uint8_t> bytes = writePngVariant(c.spec);
        Image img;
        ASSERT_TRUE(img.initWithImageData(bytes.data(), bytes.size())) << c.what;
        ASSERT_EQ(img.width(), c.spec.width) << c.what;
        ASSERT_EQ(img.height(), c.spec.height) << c.what;
        EXPECT_EQ(img.dataLength(), size_t(4 * c.spec.width * c.spec.height)) << c.what;
        // The expected list is flat, so entry i is column i % width of row i / width: in "two
        // rows", entry 1 is pixel (0, 1).
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_TRUE(colorIs(img.pixel(int(i) % c.spec.width, int(i) / c.spec.width), c.expected[i]))
                << c.what << " pixel " << i;
    }

    // Palette with per-entry alpha.
    PngSpec pal = spec(2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{0, 1}});
    pal.palette = {{255, 0, 0}, {0, 0, 255}};
    // One alpha for two palette colours: entry 0 becomes half transparent and entry 1 stays
    // opaque.
    pal.trnsAlpha = {128};
    std::vector<uint8_t> bytes = writePngVariant(pal);
    Image img;
    ASSERT_TRUE(img.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_TRUE(colorIs(img.pixel(0, 0), {255, 0, 0, 128}));
    EXPECT_TRUE(colorIs(img.pixel(1, 0), kBlue));
}

TEST_F(ImageTest, InterlacedPngMatchesPlainOne) {
    // Nine by seven isn't a multiple of the 8 by 8 interlace pattern, so the passes also have to
    // handle incomplete blocks at the right and bottom edges.
    PngSpec plain = spec(9, 7, PNG_COLOR_TYPE_RGB, 8, false, {});
    for (int y = 0; y < 7; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < 9; ++x) row.insert(row.end(), {uint8_t(x * 20), uint8_t(y * 30), uint8_t(x ^ y)});
        plain.rows.push_back(row);
    }
    PngSpec laced = plain;
    laced.interlaced = true;
    auto a = writePngVariant(plain), b = writePngVariant(laced);
    // Shows that the interlace flag reached the encoder; two identical files would make the
    // comparison below worthless.
    ASSERT_NE(a, b);
    Image ia, ib;
    ASSERT_TRUE(ia.initWithImageData(a.data(), a.size()));
    ASSERT_TRUE(ib.initWithImageData(b.data(), b.size()));
    ASSERT_EQ(ia.dataLength(), ib.dataLength());
    EXPECT_EQ(0, std::memcmp(ia.data(), ib.data(), ia.dataLength()));
    // Checks against the formula as well, since two equally wrong decodes would match each other.
    // At (8, 6) it gives 8 * 20, 6 * 30 and 8 ^ 6 = 14.
    EXPECT_TRUE(colorIs(ib.pixel(8, 6), {160, 180, 14, 255}));
}

TEST_F(ImageTest, PngRoundTripThroughFileKeepsEveryByte) {
    // Alpha goes from 10 to 250 with colours that don't depend on it. Multiplying colour by alpha
    // anywhere on the way would lose low bits and show up in the byte comparison.
    RefPtr<Image> src = makeImage(5, 3, [](int x, int y) {
        return Color4B(uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(x * 60 + 10));
    });
    const std::string path = dir.file("round.png");
    ASSERT_TRUE(src->savePng(path));

    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));  // absolute path, no asset root needed
    EXPECT_EQ(back.filePath(), path);
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(0, std::memcmp(back.data(), src->data(), src->dataLength()));
    // Row 0 is the top row.
    EXPECT_TRUE(colorIs(back.pixel(4, 0), {200, 0, 4, 250}));
}

// Every compression level keeps every byte; the level reaches the encoder (the fastest and the
// smallest files of a picture with some structure differ in size).
TEST_F(ImageTest, PngCompressionLevelsKeepEveryByte) {
    RefPtr<Image> src = makeImage(96, 64, [](int x, int y) {
        return Color4B(uint8_t(x * 2 + y), uint8_t((x ^ y) & 0xF0), uint8_t(y * 3), uint8_t(200 + x % 7));
    });
    // Holds file sizes in the order of the level list: fastest, default, 9, then the out-of-range
    // 42.
    std::vector<size_t> sizes;
    for (int level : {Image::kPngFastestCompression, Image::kPngDefaultCompression, 9, 42}) {
        const std::string path = dir.file("level" + std::to_string(level) + ".png");
        ASSERT_TRUE(src->savePng(path, level)) << level;
        Image back;
        ASSERT_TRUE(back.initWithImageFile(path));
        ASSERT_EQ(back.dataLength(), src->dataLength());
        EXPECT_EQ(0, std::memcmp(back.data(), src->data(), src->dataLength())) << level;
        sizes.push_back(readAll(path).size());
    }
    EXPECT_GT(sizes[0], sizes[2]) << "level 1 against level 9";
    EXPECT_EQ(sizes[3], sizes[1]) << "a level out of range is the default";
}

TEST_F(ImageTest, RelativeNamesGoThroughFilesAndReDecodeReplacesPixels) {
    RefPtr<Image> big = makeImage(4, 4, [](int, int) { return kRed; });
    RefPtr<Image> small = makeImage(1, 2, [](int, int) { return kGreen; });
    ASSERT_TRUE(big->savePng(dir.file("big.png")));
    // The folder must exist before saving into it, because savePng doesn't create missing folders.
    std::filesystem::create_directory(dir.file("common"));
    ASSERT_TRUE(small->savePng(dir.file("common/small.png")));
    Files::get().addAssetRoot(dir.path());
    Files::get().addSearchPath("common");

    Image img;
    ASSERT_TRUE(img.initWithImageFile("big.png"));
    EXPECT_EQ(img.width(), 4);
    img.data()[0] = 7;  // writable in place
    EXPECT_EQ(img.pixel(0, 0).r, 7);

    // The object goes from 4 by 4 to 1 by 2 pixels, so size, data and path must all be replaced; 1
    // * 2 * 4 gives the 8 bytes checked below.
    ASSERT_TRUE(img.initWithImageFile("small.png"));  // same object, found under a search path
    EXPECT_EQ(img.width(), 1);
    EXPECT_EQ(img.height(), 2);
    EXPECT_EQ(img.dataLength(), 8u);
    EXPECT_EQ(img.filePath(), dir.file("common/small.png"));
    EXPECT_TRUE(colorIs(img.pixel(0, 1), kGreen));

    LogCapture log;
    // The image still holds the small picture at this point, which is what makes the checks for
    // emptiness meaningful.
    EXPECT_FALSE(img.initWithImageFile("absent.png"));  // a failure empties it
    EXPECT_TRUE(img.empty());
    EXPECT_EQ(img.width(), 0);
    EXPECT_EQ(img.dataLength(), 0u);
    EXPECT_EQ(img.data(), nullptr);
    EXPECT_TRUE(log.contains("absent.png"));
}

TEST_F(ImageTest, JpegDecodesColourAndGrey) {
    auto colour = jpegBytes(16, 8, false, [](int x, int) { return x < 8 ? Color4B(200, 40, 40, 255) : Color4B(40, 40, 200, 255); });
    Image img;
    ASSERT_TRUE(img.initWithImageData(colour.data(), colour.size()));
    ASSERT_EQ(img.width(), 16);
    ASSERT_EQ(img.height(), 8);
    // JPEG is lossy, so a channel may be off by up to 6. Alpha isn't stored in the file and must
    // be exactly 255. The pixels tested lie well away from the colour change at x = 8, where the
    // two halves can bleed into each other.
    auto near = [](Color4B a, Color4B b) {
        return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6 && a.a == 255;
    };
    EXPECT_TRUE(near(img.pixel(2, 3), {200, 40, 40, 255}));
    EXPECT_TRUE(near(img.pixel(13, 3), {40, 40, 200, 255}));

    auto grey = jpegBytes(8, 8, true, [](int, int) { return Color4B(90, 90, 90, 255); });
    ASSERT_TRUE(img.initWithImageData(grey.data(), grey.size()));
    const Color4B p = img.pixel(4, 4);
    // A grey file has one channel that is copied to all three, so they must be equal even though
    // the value itself may drift by 2.
    EXPECT_EQ(p.r, p.g);
    EXPECT_EQ(p.g, p.b);
    EXPECT_NEAR(p.r, 90, 2);
    EXPECT_EQ(p.a, 255);

    // Through a file as well.
    writeAll(dir.file("photo.jpg"), colour);
    ASSERT_TRUE(img.initWithImageFile(dir.file("photo.jpg")));
    EXPECT_EQ(img.width(), 16);
}

// A caller's bound on the picture's sides refuses larger pictures before decoding them.
TEST_F(ImageTest, ACallersSideBoundRefusesLargerPictures) {
    RefPtr<Image> src = makeImage(40, 20, [](int x, int y) { return Color4B(uint8_t(x * 6), uint8_t(y * 12), 9, 255); });
    const std::vector<uint8_t> png = pngBytes(*src, dir);
    const std::vector<uint8_t> jpg = jpegBytes(40, 20, false, [](int x, int) { return Color4B(uint8_t(x * 6), 9, 9, 255); });
    RefPtr<Image> img = make<Image>();
    // Runs the same bounds through the PNG and the JPEG decoder. The longer side is 40, so a bound
    // of 40 still accepts the picture and 39 refuses it. The refusal follows a success on the same
    // object, which must lose its earlier picture.
    for (const auto* bytes : {&png, &jpg}) {
        EXPECT_TRUE(img->initWithImageData(bytes->data(), bytes->size(), "fits", 40));
        EXPECT_EQ(img->width(), 40);
        EXPECT_FALSE(img->initWithImageData(bytes->data(), bytes->size(), "wide", 39));
        EXPECT_TRUE(img->empty());
        EXPECT_FALSE(img->initWithImageData(bytes->data(), bytes->size(), "none", 0));  // read as 1
        EXPECT_TRUE(img->initWithImageData(bytes->data(), bytes->size(), "any", Image::kMaxSide * 2));
    }
}

// Every kind of bad input: an empty image, false, one log line naming the source; no crash or leak.
TEST_F(ImageTest, BadInputGivesEmptyImageAndLogLine) {
    RefPtr<Image> src = makeImage(8, 8, [](int x, int y) { return Color4B(uint8_t(x * 30), uint8_t(y * 30), 9, 255); });
    const std::vector<uint8_t> png = pngBytes(*src, dir);
    const std::vector<uint8_t> jpg = jpegBytes(32, 32, false, [](int x, int y) { return Color4B(uint8_t(x * 8), uint8_t(y * 8), 0, 255); });
    // The cases below cut the file at 8 and 20 bytes and alter byte 40, so it has to be longer
    // than that.
    ASSERT_GT(png.size(), 60u);

    auto cut = [](const std::vector<uint8_t>& v, size_t n) { return std::vector<uint8_t>(v.begin(), v.begin() + n); };
    std::vector<uint8_t> badCrc = png;
    badCrc[40] ^= 0x55;  // inside the first data chunk
    std::vector<uint8_t> garbledJpeg = jpg;
    // Overwrites the middle with a fixed pattern but keeps the first third and the last two bytes,
    // where a JPEG has its end marker. The file therefore still looks complete from both ends.
    for (size_t i = jpg.size() / 3; i < jpg.size() - 2; ++i) garbledJpeg[i] = uint8_t(i * 37);
    // One pixel more than the largest side allowed, with a full row of data, so the size is the
    // sole reason to refuse it.
    PngSpec wide = spec(Image::kMaxSide + 1, 1, PNG_COLOR_TYPE_GRAY, 8, false, {std::vector<uint8_t>(Image::kMaxSide + 1, 7)});
    const std::vector<uint8_t> hugePng = writePngVariant(wide);
    // Both sides are exactly at the limit, so the size check lets the header through and the
    // decoder has to notice that no pixel data follows.
    const std::vector<uint8_t> bigHeaderOnly = writePngVariant(spec(Image::kMaxSide, Image::kMaxSide, PNG_COLOR_TYPE_RGBA, 8, false, {}));

    // The end chunk of a PNG takes 12 bytes: length, type and checksum of four bytes each. Cutting
    // 12 bytes removes it whole, and cutting one leaves its checksum incomplete.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"png signature only", cut(png, 8)},
        {"png cut in header", cut(png, 20)},
        {"png cut in data", cut(png, png.size() / 2)},
        {"png without end chunk", cut(png, png.size() - 12)},
        {"png last byte missing", cut(png, png.size() - 1)},
        {"png bad crc", badCrc},
        {"png too large", hugePng},
        {"png header of a large picture, no data", bigHeaderOnly},
        {"jpeg cut in header", cut(jpg, 40)},
        {"jpeg cut in data", cut(jpg, jpg.size() / 2)},
        {"jpeg garbled", garbledJpeg},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"empty file", {}},
    };
    for (auto& c : cases) {
        const std::string path = dir.file("bad.bin");
        // The same name is written again for each case, so the file must hold the new bytes alone.
        writeAll(path, c.bytes);
        LogCapture log;
        RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
        img->initWithColor(3, 3, kRed);  // held a picture before
        EXPECT_FALSE(img->initWithImageFile(path)) << c.what;
        EXPECT_TRUE(img->empty()) << c.what;
        EXPECT_EQ(img->width(), 0) << c.what;
        EXPECT_EQ(img->height(), 0) << c.what;
        EXPECT_EQ(img->dataLength(), 0u) << c.what;
        EXPECT_TRUE(log.contains(path)) << c.what;

        // A second capture, so that the count of one line covers the in-memory attempt without the
        // file attempt above.
        LogCapture memLog;
        EXPECT_FALSE(img->initWithImageData(c.bytes.data(), c.bytes.size(), "fixture")) << c.what;
        EXPECT_TRUE(img->empty()) << c.what;
        EXPECT_EQ(memLog.lines.size(), 1u) << c.what;
    }
    LogCapture log;
    Image img;
    EXPECT_FALSE(img.initWithImageFile(dir.file("never-written.png")));
    EXPECT_TRUE(log.contains("never-written.png"));
    // No data at all is refused like any other bad input.
    EXPECT_FALSE(img.initWithImageData(nullptr, 0));
}

TEST_F(ImageTest, SavePngFailuresAreLoggedAndLeaveNoFile) {
    LogCapture log;
    Image empty;
    // An image without pixels has nothing to encode, and the attempt must not leave an empty file
    // behind.
    EXPECT_FALSE(empty.savePng(dir.file("empty.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));
    RefPtr<Image> img = makeImage(2, 2, [](int, int) { return kRed; });
    EXPECT_FALSE(img->savePng(dir.file("no/such/folder/x.png")));
    EXPECT_TRUE(log.contains("no/such/folder/x.png"));
    // At least one line for each of the two failures; a failure may log more than one.
    EXPECT_GE(log.lines.size(), 2u);
}

}  // namespace
}  // namespace eng

// make_pictures OUTDIR INPUT...
//
// Writes every picture listed in the manifests as an 8-bit RGBA PNG file OUTDIR/<name>, creating
// folders as needed, so that no binary picture is ever committed. Each INPUT is a manifest file
// or a folder whose *.json files are manifests (read in name order); a missing folder is skipped,
// a missing .json file is an error.
// The build passes assets/pictures.json and assets/pictures/, so each part of the game can keep
// its pictures in a manifest of its own. A name may appear in only one entry of all manifests.
//
// Manifest: { "pictures": [ ENTRY, ... ] } (other top-level keys are ignored), ENTRY:
//   "name"      path relative to the asset folder, ending in ".png" (e.g. "common/logo.png")
//   "width", "height"   whole pixels, 1..4096
//   "colour"    "#RRGGBB" or "#RRGGBBAA"
//   "shape"     optional, default "rect":
//       rect      every pixel `colour`
//       circle    the ellipse inscribed in the box in `colour`, outside `colour2`
//       ring      the ellipse's band of `thickness` pixels in `colour`, elsewhere `colour2`
//       frame     a border of `thickness` pixels in `colour`, the inside `colour2`
//       checker   square cells of `cell` pixels from the top-left, `colour` first, then `colour2`
//       stripes   vertical bands of `cell` pixels from the left, `colour` first, then `colour2`
//       hstripes  horizontal bands of `cell` pixels from the top, `colour` first, then `colour2`
//       gradient  `colour` on the top row to `colour2` on the bottom row, linear per row
//   "colour2"   optional; default transparent (0,0,0,0) for circle, ring and frame, and `colour`
//               at half brightness for the others
//   "cell"      optional, default max(1, min(width, height) / 8)
//   "thickness" optional, default max(1, min(width, height) / 10)
// A pixel belongs to a shape when its centre does. Unknown keys are errors (they are typos).
//
// Up-to-date check: OUTDIR/.pictures.stamp records a hash of the manifests and of this program;
// when both match and every listed picture exists, nothing is written. The build runs this tool
// on every build (target hc_assets), so a deleted picture comes back at once.
//
// Exit status: 0 on success, 1 on a malformed manifest or a failed write (with a message naming
// the entry on stderr).
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/hash.h"
#include "engine/render/image.h"

namespace {

using eng::Color4B;
using eng::Image;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::string shape = "rect";
    Color4B colour, colour2;
    int cell = 1, thickness = 1;
};

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

uint64_t fnv1a(const std::string& data, uint64_t h = eng::kFnv1a64Basis) { return eng::fnv1a64(data.data(), data.size(), h); }

bool parseColour(const std::string& text, Color4B& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string byte = text.substr(1 + i * 2, 2);
        if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        v[i] = static_cast<unsigned>(std::stoul(byte, nullptr, 16));
    }
    out = Color4B(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
    return true;
}

bool validName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.size() < 5 || name.compare(name.size() - 4, 4, ".png") != 0)
        return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// Reads one entry; answers "" or what is wrong with it.
std::string readEntry(const rapidjson::Value& v, Picture& p) {
    if (!v.IsObject()) return "an entry is not an object";
    static const std::set<std::string> known = {"name",   "width", "height", "colour",
                                                "colour2", "shape", "cell",   "thickness"};
    if (!v.HasMember("name") || !v["name"].IsString()) return "missing \"name\"";
    p.name = v["name"].GetString();
    if (!validName(p.name)) return "bad name (a relative path ending in .png)";
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        if (!known.count(it->name.GetString())) return std::string("unknown key \"") + it->name.GetString() + "\"";
    auto intField = [&](const char* key, int& out, bool required) -> bool {
        if (!v.HasMember(key)) return !required;
        if (!v[key].IsInt()) return false;
        out = v[key].GetInt();
        return out >= 1 && out <= 4096;
    };
    if (!intField("width", p.width, true)) return "\"width\" must be a whole number 1..4096";
    if (!intField("height", p.height, true)) return "\"height\" must be a whole number 1..4096";
    if (!v.HasMember("colour") || !v["colour"].IsString() || !parseColour(v["colour"].GetString(), p.colour))
        return "\"colour\" must be \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (v.HasMember("shape")) {
        if (!v["shape"].IsString()) return "\"shape\" must be a string";
        p.shape = v["shape"].GetString();
    }
    static const std::set<std::string> shapes = {"rect",    "circle",  "ring",     "frame",
                                                 "checker", "stripes", "hstripes", "gradient"};
    if (!shapes.count(p.shape)) return "unknown shape \"" + p.shape + "\"";
    const bool outlined = p.shape == "circle" || p.shape == "ring" || p.shape == "frame";
    p.colour2 = outlined ? Color4B(0, 0, 0, 0)
                         : Color4B(uint8_t(p.colour.r / 2), uint8_t(p.colour.g / 2), uint8_t(p.colour.b / 2), p.colour.a);
    if (v.HasMember("colour2") &&
        (!v["colour2"].IsString() || !parseColour(v["colour2"].GetString(), p.colour2)))
        return "\"colour2\" must be \"#RRGGBB\" or \"#RRGGBBAA\"";
    p.cell = std::max(1, std::min(p.width, p.height) / 8);
    p.thickness = std::max(1, std::min(p.width, p.height) / 10);
    if (!intField("cell", p.cell, false)) return "\"cell\" must be a whole number 1..4096";
    if (!intField("thickness", p.thickness, false)) return "\"thickness\" must be a whole number 1..4096";
    return "";
}

bool insideEllipse(double x, double y, double rx, double ry, double cx, double cy) {
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

Color4B lerp(Color4B a, Color4B b, double t) {
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return Color4B(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
}

// Pixel (x, y), y counted from the top.
Color4B shade(const Picture& p, int x, int y) {
    const double cx = x + 0.5, cy = y + 0.5;
    const double w = p.width, h = p.height, t = p.thickness;
    if (p.shape == "circle") return insideEllipse(cx, cy, w / 2, h / 2, w / 2, h / 2) ? p.colour : p.colour2;
    if (p.shape == "ring") {
        const bool outer = insideEllipse(cx, cy, w / 2, h / 2, w / 2, h / 2);
        const bool inner = insideEllipse(cx, cy, w / 2 - t, h / 2 - t, w / 2, h / 2);
        return outer && !inner ? p.colour : p.colour2;
    }
    if (p.shape == "frame") {
        const bool edge = x < p.thickness || y < p.thickness || x >= p.width - p.thickness || y >= p.height - p.thickness;
        return edge ? p.colour : p.colour2;
    }
    if (p.shape == "checker") return ((x / p.cell) + (y / p.cell)) % 2 == 0 ? p.colour : p.colour2;
    if (p.shape == "stripes") return (x / p.cell) % 2 == 0 ? p.colour : p.colour2;
    if (p.shape == "hstripes") return (y / p.cell) % 2 == 0 ? p.colour : p.colour2;
    if (p.shape == "gradient") return lerp(p.colour, p.colour2, p.height > 1 ? double(y) / (p.height - 1) : 0.0);
    return p.colour;
}

bool writePicture(const Picture& p, const std::filesystem::path& outDir) {
    Image image;
    image.initWithColor(p.width, p.height, p.colour);
    if (p.shape != "rect")
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) image.setPixel(x, y, shade(p, x, y));
    const std::filesystem::path file = outDir / p.name;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return image.savePng(file.string());
}

}  // namespace

// Reads one manifest's entries into `pictures`; false (with a message) when it is malformed or
// repeats a name.
bool readManifest(const std::string& path, const std::string& text, std::vector<Picture>& pictures,
                  std::set<std::string>& names) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) {
        std::fprintf(stderr, "make_pictures: %s: offset %zu: %s\n", path.c_str(), doc.GetErrorOffset(),
                     rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    if (!doc.IsObject() || !doc.HasMember("pictures") || !doc["pictures"].IsArray()) {
        std::fprintf(stderr, "make_pictures: %s: expected {\"pictures\": [...]}\n", path.c_str());
        return false;
    }
    const rapidjson::Value& list = doc["pictures"];
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        Picture p;
        const std::string error = readEntry(list[i], p);
        if (!error.empty()) {
            std::fprintf(stderr, "make_pictures: %s: entry %u (%s): %s\n", path.c_str(), unsigned(i),
                         p.name.empty() ? "no name" : p.name.c_str(), error.c_str());
            return false;
        }
        if (!names.insert(p.name).second) {
            std::fprintf(stderr, "make_pictures: %s: \"%s\" is listed twice\n", path.c_str(), p.name.c_str());
            return false;
        }
        pictures.push_back(p);
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_pictures OUTDIR MANIFEST_OR_FOLDER...\n");
        return 1;
    }
    const std::filesystem::path outDir = argv[1];
    std::vector<std::string> manifests;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (std::filesystem::is_directory(argv[i], ec)) {
            std::vector<std::string> found;
            for (const auto& e : std::filesystem::directory_iterator(argv[i], ec))
                if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path().string());
            std::sort(found.begin(), found.end());
            manifests.insert(manifests.end(), found.begin(), found.end());
        } else if (std::filesystem::exists(argv[i], ec)) {
            manifests.push_back(argv[i]);
        } else if (std::filesystem::path(argv[i]).extension() == ".json") {
            std::fprintf(stderr, "make_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
    }
    std::vector<Picture> pictures;
    std::set<std::string> names;
    uint64_t inputHash = fnv1a("");
    for (const std::string& path : manifests) {
        std::string text;
        if (!readFile(path, text)) {
            std::fprintf(stderr, "make_pictures: cannot read %s\n", path.c_str());
            return 1;
        }
        if (!readManifest(path, text, pictures, names)) return 1;
        inputHash = fnv1a(text, fnv1a(path, inputHash));
    }

    std::string self;
    readFile(argv[0], self);
    char stampText[64];
    std::snprintf(stampText, sizeof stampText, "%016llx %016llx\n", (unsigned long long)inputHash,
                  (unsigned long long)fnv1a(self));
    const std::filesystem::path stampPath = outDir / ".pictures.stamp";
    std::string oldStamp;
    bool upToDate = readFile(stampPath.string(), oldStamp) && oldStamp == stampText;
    for (size_t i = 0; upToDate && i < pictures.size(); ++i)
        upToDate = std::filesystem::is_regular_file(outDir / pictures[i].name);
    if (upToDate) return 0;

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const Picture& p : pictures)
        if (!writePicture(p, outDir)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", (outDir / p.name).c_str());
            return 1;
        }
    std::ofstream stamp(stampPath, std::ios::binary | std::ios::trunc);
    stamp << stampText;
    if (!stamp) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", stampPath.c_str());
        return 1;
    }
    std::printf("make_pictures: wrote %zu pictures to %s\n", pictures.size(), outDir.c_str());
    return 0;
}

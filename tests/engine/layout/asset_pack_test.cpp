// Every layout of the asset pack (assets/**/*.csb.json) loads, names only files that exist
// (pictures in the generated folder, particle descriptions, language files) and logs no missing
// picture or particle while it is built (nor an unknown font or a missing glyph); its timeline
// tracks name nodes of the same file.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "layout_test_support.h"

namespace {

namespace fs = std::filesystem;

class AssetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        eng::Files& files = eng::Files::get();
        files.addAssetRoot(HC_ASSET_DIR);
        files.addAssetRoot(HC_GEN_ASSET_DIR);
        files.addSearchPath("common");
        files.addSearchPath("sound");
        files.addSearchPath("particle");
    }
    void TearDown() override { eng::Engine::instance().reset(); }
};

// Layout names ("folder/name.csb") of every *.csb.json under the asset folder, sorted.
std::vector<std::string> packLayouts() {
    const std::string suffix = ".csb.json";
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(HC_ASSET_DIR)) {
        if (!e.is_regular_file()) continue;
        std::string rel = fs::relative(e.path(), HC_ASSET_DIR).generic_string();
        if (rel.size() > suffix.size() && rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(rel.substr(0, rel.size() - 5));  // drop ".json"
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Every file the tree names that cannot be found, as "what: file".
void collectUnresolved(const eng::LayoutNodeDesc& n, std::set<int>& ids, std::vector<std::string>& out) {
    const eng::Files& files = eng::Files::get();
    if (n.timelineId != 0) ids.insert(n.timelineId);
    switch (n.kind) {
        case eng::LayoutKind::Sprite:
        case eng::LayoutKind::LoadingBar:
            if (files.fullPath(n.file).empty()) out.push_back("picture: " + n.file);
            break;
        case eng::LayoutKind::Particle:
            if (files.fullPath(n.file).empty()) out.push_back("particle: " + n.file);
            break;
        case eng::LayoutKind::Text:
            // A text may name a language file (e.g. "language/language_en.xml").
            if (endsWith(n.text, ".xml") && files.fullPath(n.text).empty()) out.push_back("language file: " + n.text);
            break;
        case eng::LayoutKind::Node:
            break;
    }
    for (const eng::LayoutNodeDesc& c : n.children) collectUnresolved(c, ids, out);
}

TEST_F(AssetPackTest, EveryLayoutLoadsAndNamesOnlyExistingFiles) {
    const std::vector<std::string> layouts = packLayouts();
    ASSERT_FALSE(layouts.empty());
    EXPECT_NE(std::find(layouts.begin(), layouts.end(), "common/loading_view.csb"), layouts.end());

    for (const std::string& name : layouts) {
        SCOPED_TRACE(name);
        layout_test::LogCapture log;
        auto doc = eng::LayoutCache::get().document(name);
        ASSERT_NE(doc, nullptr) << (log.lines.empty() ? "" : log.lines.front());

        std::set<int> ids;
        std::vector<std::string> unresolved;
        collectUnresolved(doc->root, ids, unresolved);
        EXPECT_TRUE(unresolved.empty()) << ::testing::PrintToString(unresolved);
        for (const eng::TimelineTrack& t : doc->timeline->tracks)
            EXPECT_TRUE(ids.count(t.nodeId)) << "a track names timeline id " << t.nodeId << ", which no node has";

        eng::Node* root = eng::LayoutReader::load(name);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getContentSize(), doc->design);
        eng::Timeline* timeline = eng::LayoutReader::loadTimeline(name);
        ASSERT_NE(timeline, nullptr);
        root->runAction(timeline);
        EXPECT_EQ(timeline->boundTrackCount(), doc->timeline->tracks.size());
        for (const std::string& line : log.lines) {
            EXPECT_NE(line.rfind("missing picture: ", 0), 0u) << line;
            EXPECT_NE(line.rfind("missing particle: ", 0), 0u) << line;
            // Every text's font is in the font table, and its fonts have its characters.
            EXPECT_NE(line.rfind("unknown font ", 0), 0u) << line;
            EXPECT_NE(line.rfind("missing font", 0), 0u) << line;
            EXPECT_NE(line.rfind("missing glyph ", 0), 0u) << line;
        }
        eng::AutoreleasePool::instance().drain();
    }
}

}  // namespace

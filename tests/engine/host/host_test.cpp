// The headless host: boot, frames, touches by point and by name path, keys, background,
// restart on the same data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/random.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/platform/scripted_transport.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

using namespace eng;

namespace {

// A small app: one scene, a 100x100 "pad" at (100,100) inside a "panel", counting its touches
// and the launches in the store.
struct Counts {
    // The counts live in the fixture and not in the app, so they add up over a restart and can
    // still be read whatever happens to the app.
    int began = 0, moved = 0, ended = 0, back = 0;
};

// The app reaches its counters through a borrowed pointer, so the Counts must outlive it. Its
// launch builds the scene and registers both listeners on nodes, which ties their lifetime to the
// scene.
class PadApp : public Application {
public:
    explicit PadApp(Counts* counts) : counts_(counts) {}
    bool launch() override {
        Engine& e = Engine::instance();
        e.createView("My Game");
        Scene* scene = Scene::create();
        e.runFirstScene(scene);
        Node* panel = Node::create();
        panel->setName("panel");
        scene->addChild(panel);
        Node* pad = Node::create();
        pad->setName("pad");
        pad->setContentSize({100, 100});
        pad->setPosition(100, 100);
        panel->addChild(pad);
        auto* l = TouchListener::create();
        l->setSwallowTouches(true);
        l->onBegan = [this, pad](Touch& t) {
            // The dispatcher does no hit test, so the handler has to refuse points outside the
            // pad. The bounding box is in the parent's space, hence the conversion through the
            // panel and not the pad: (150, 150) lies inside 100 to 200 on both axes, (500, 500)
            // does not.
            if (!pad->getBoundingBox().containsPoint(pad->getParent()->toNode(t.getLocation()))) return false;
            ++counts_->began;
            return true;
        };
        l->onMoved = [this](Touch&) { ++counts_->moved; };
        l->onEnded = [this](Touch&) { ++counts_->ended; };
        TouchDispatcher::get().addListener(l, pad);
        auto* k = KeyListener::create();
        k->onReleased = [this](int code) {
            if (code == kKeyBack) ++counts_->back;
        };
        KeyDispatcher::get().addListener(k, scene);
        // Reads with a default of 0, so the first launch on an empty folder stores 1 and the next
        // launch on the same folder stores 2.
        KeyValueStore::get().setInt("launches", KeyValueStore::get().getInt("launches", 0) + 1);
        return true;
    }
    // Stopping the loop here is what makes the host's frames do nothing in the background; queued
    // input then stays queued until startLoop.
    void enterBackground() override { Engine::instance().stopLoop(); }
    void enterForeground() override { Engine::instance().startLoop(); }

private:
    Counts* counts_;
};

// Boots a fresh host on an empty temporary folder for each test. Members are destroyed in reverse
// order, so the folder and the counts, declared before the host, outlast it.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        dir = folder.path();
        HostConfig cfg;
        cfg.dataDir = dir + "/data";
        cfg.seed = 42;
        // Only getBannerHeight is defined, so a lookup of another method, such as showExit,
        // reports it missing.
        cfg.scriptJava = [](ScriptedJavaSide& java) {
            java.define("getBannerHeight", "()Ljava/lang/String;", std::string("50"));
        };
        // The host takes a factory and not a finished app. Whatever it makes counts into the
        // fixture's one Counts object.
        host = std::make_unique<Host>(cfg, [this] { return std::make_unique<PadApp>(&counts); });
        ASSERT_TRUE(host->boot());
    }
    // Ends the host explicitly while the folder and the counts it uses still exist.
    void TearDown() override { host.reset(); }
    eng::test::TempFolder folder;  // removed with its contents when the test ends
    std::string dir;
    Counts counts;
    std::unique_ptr<Host> host;
};

TEST_F(HostTest, BootRunsTheLaunchHookAndFramesAdvanceTimeInWholeFrames) {
    EXPECT_TRUE(Engine::instance().view().exists);
    EXPECT_EQ(Engine::instance().view().title, "My Game");
    host->advance(0.5f);
    // 0.5 s at 60 frames a second is exactly 30 frames.
    EXPECT_EQ(Engine::instance().frameIndex(), 30u);
    EXPECT_NEAR(host->time(), 0.5, 1e-6);
}

TEST_F(HostTest, TouchesByPointAndByNamePathArriveOnTheNextFrame) {
    host->press({150, 150});
    // A press is only queued; the listener hears of it when the next frame runs.
    EXPECT_EQ(counts.began, 0);
    host->frame();
    EXPECT_EQ(counts.began, 1);
    host->release({150, 150});
    host->frame();
    EXPECT_EQ(counts.ended, 1);

    ASSERT_NE(host->find("panel/pad"), nullptr);
    EXPECT_EQ(host->find("pad"), host->find("panel/pad"));
    EXPECT_EQ(host->find("panel/nothing"), nullptr);
    EXPECT_TRUE(host->tapNode("panel/pad"));
    // No frame() call stands between the tap and this check: tapNode runs the frames it needs
    // itself, unlike press and release.
    EXPECT_EQ(counts.began, 2);
    EXPECT_FALSE(host->tapNode("missing"));
    EXPECT_TRUE(host->logged("no node at \"missing\""));

    // The drag starts inside the pad, so it is claimed once and began rises to 3. Its moves leave
    // the pad but all 5 still count, because a claimed touch stays with its claimant and onMoved
    // checks no position.
    host->drag({110, 110}, {400, 400}, 5);
    EXPECT_EQ(counts.moved, 5);
    host->tap({500, 500});  // outside the pad: unclaimed
    EXPECT_EQ(counts.began, 3);
}

TEST_F(HostTest, BackKeyAndBackgroundStopTheLoop) {
    host->pressKey(kKeyBack);
    host->releaseKey(kKeyBack);
    host->frame();
    EXPECT_EQ(counts.back, 1);

    host->background();
    const uint64_t before = Engine::instance().frameIndex();
    // A tap normally runs frames of its own. With the loop stopped the frame index stands still
    // and the touch waits, to be delivered by the first frame after foreground().
    host->tap({150, 150});
    EXPECT_EQ(Engine::instance().frameIndex(), before);
    EXPECT_EQ(counts.began, 0);  // input waits while the loop is stopped
    host->foreground();
    host->frame();
    EXPECT_EQ(counts.began, 1);
}

TEST_F(HostTest, RestartKeepsTheDataFolder) {
    EXPECT_EQ(KeyValueStore::get().getInt("launches", 0), 1);
    ASSERT_TRUE(host->restart());
    EXPECT_EQ(KeyValueStore::get().getInt("launches", 0), 2);
    // The restart builds the engine's state anew, so frames count from 0 again, while the stored
    // launch count lives on in the data folder.
    EXPECT_EQ(Engine::instance().frameIndex(), 0u);
}

TEST_F(HostTest, ServicesAreWiredAtEveryBoot) {
    for (int boot = 0; boot < 2; ++boot) {
        JavaMethod m = JavaBridge::get().findStaticMethod("org/example/PlatformHelper", "getBannerHeight",
                                                        "()Ljava/lang/String;");
        ASSERT_FALSE(m.missing());
        EXPECT_EQ(JavaBridge::get().callString(m), "50");
        // The count is exactly 1 in both rounds, which holds only if each boot starts with a new
        // call record.
        EXPECT_EQ(host->java().callCount("getBannerHeight"), 1u);
        EXPECT_TRUE(JavaBridge::get()
                        .findStaticMethod("org/example/PlatformHelper", "showExit", "()V")
                        .missing());

        const int first = Random::get().next();
        ASSERT_TRUE(host->restart());
        EXPECT_EQ(Random::get().next(), first);  // the same seed at every boot
        EXPECT_EQ(host->java().callCount("getBannerHeight"), 0u);
        // The check above has drawn a number from the generator. Without this second restart the
        // next round would take the second number of the sequence as its first and compare it with
        // a fresh one.
        ASSERT_TRUE(host->restart());
    }

    bool replied = false;
    auto* req = make<HttpRequest>();
    req->setUrl("http://127.0.0.1:9/x");
    req->setTag("tag");
    req->setCallback([&](HttpClient*, HttpResponse* r) { replied = r->succeeded(); });
    HttpClient::get().send(req);
    // The request is only recorded by the scripted transport, which sends nothing to the address.
    // The reply below names it by its index, 0, and the callback has run once the next frame is
    // over.
    ASSERT_EQ(host->http().requests().size(), 1u);
    host->http().reply(0, 200, "ok");
    host->frame();
    EXPECT_TRUE(replied);
}

TEST_F(HostTest, ScreenshotWritesTheWholeWindowAsPng) {
    const std::string path = dir + "/shot.png";
    ASSERT_TRUE(host->screenshot(path));
    // Reading the file back through Image shows that it decodes as a picture, not merely that it
    // was written.
    RefPtr<Image> img = Image::create();
    ASSERT_TRUE(img->initWithImageFile(path));
    EXPECT_EQ(img->width(), 1024);
    EXPECT_EQ(img->height(), 680);
}

}  // namespace

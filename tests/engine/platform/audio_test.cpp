#include "engine/platform/audio.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/files.h"
#include "tests/engine/platform/temp_dir.h"

namespace eng {
namespace {

class AudioTest : public ::testing::Test {
protected:
    // The files hold a single byte, as the tests need them only to be found. The reset comes first
    // so that the asset root and search path are added to a fresh engine. The search path lets
    // tests write click.mp3 for sound/click.mp3.
    void SetUp() override {
        Engine::instance().reset();
        writeFile(dir.path() + "/sound/click.mp3", "x");
        writeFile(dir.path() + "/sound/water.mp3", "x");
        writeFile(dir.path() + "/sound/bgm.mp3", "x");
        writeFile(dir.path() + "/sound/map.mp3", "x");
        Files::get().addAssetRoot(dir.path());
        Files::get().addSearchPath("sound");
    }
    void TearDown() override { Engine::instance().reset(); }

    // Asks for the recorder each time, so no test holds on to one across an engine reset.
    AudioRecorder& rec() { return *Audio::get().recorder(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.f / 60.f);
    }
    TempDir dir;
};

TEST_F(AudioTest, EffectIdsAreUniqueNonZeroAndUnknownFilesStillPlay) {
    std::set<unsigned> ids;
    for (int i = 0; i < 50; ++i) ids.insert(Audio::get().playEffect("click.mp3"));
    // The set drops duplicates, so 50 entries from 50 calls mean that no id was repeated.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(ids.count(0u), 0u);
    EXPECT_EQ(*ids.begin(), 1u);

    LogCapture logs;
    // A missing file is logged, yet the effect still gets an id and is recorded with all its
    // parameters. Only found tells the difference.
    unsigned id = Audio::get().playEffect("nothing.mp3", true, 1.5f, -0.5f, 0.25f);
    EXPECT_GT(id, 50u);
    EXPECT_TRUE(logs.contains("missing sound: nothing.mp3"));
    const AudioCall& c = rec().calls().back();
    EXPECT_EQ(c.kind, AudioCall::Kind::PlayEffect);
    EXPECT_EQ(c.file, "nothing.mp3");
    EXPECT_FALSE(c.found);
    EXPECT_TRUE(c.loop);
    EXPECT_FLOAT_EQ(c.pitch, 1.5f);
    EXPECT_FLOAT_EQ(c.pan, -0.5f);
    EXPECT_FLOAT_EQ(c.gain, 0.25f);
    EXPECT_TRUE(rec().calls().front().found);
    EXPECT_TRUE(rec().isLoopRunning("nothing.mp3"));
    // A fresh engine counts from 1 again.
    Engine::instance().reset();
    EXPECT_EQ(Audio::get().playEffect("click.mp3"), 1u);
}

TEST_F(AudioTest, PlayedSinceUsesFrameTime) {
    Audio::get().playEffect("click.mp3");
    frames(30);
    double half = Engine::instance().time();
    Audio::get().playEffect("water.mp3");
    frames(1);
    Audio::get().playEffect("click.mp3");
    EXPECT_EQ(rec().effectsPlayedSince(0.0), (std::vector<std::string>{"click.mp3", "water.mp3", "click.mp3"}));
    // The limit is inclusive: water.mp3 was played at exactly this time and still counts.
    EXPECT_EQ(rec().effectsPlayedSince(half), (std::vector<std::string>{"water.mp3", "click.mp3"}));
    EXPECT_TRUE(rec().effectPlayedSince("water.mp3", half));
    // One millisecond is far less than a frame of 1/60 s, so this moves the limit just past the
    // call.
    EXPECT_FALSE(rec().effectPlayedSince("water.mp3", half + 0.001));
    EXPECT_EQ(rec().calls()[1].frame, 30u);
    EXPECT_DOUBLE_EQ(rec().calls()[1].time, half);
}

TEST_F(AudioTest, StopPauseResumeAndStopAll) {
    Audio& a = Audio::get();
    unsigned loop1 = a.playEffect("water.mp3", true);
    unsigned loop2 = a.playEffect("map.mp3", true);
    unsigned once = a.playEffect("click.mp3");
    a.playMusic("bgm.mp3", true);
    // Lists looping effects in the order they were started. The one-shot and the looping music are
    // left out.
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"water.mp3", "map.mp3"}));

    size_t before = rec().calls().size();
    a.stopEffect(9999);  // unknown: nothing
    a.stopEffect(0);
    a.resumeEffect(loop1);  // not paused: nothing
    // Calls that change nothing leave no record, which the count of stops at the end relies on.
    EXPECT_EQ(rec().calls().size(), before);

    a.pauseEffect(loop1);
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"map.mp3"}));
    a.pauseAllEffects();
    EXPECT_TRUE(rec().loopsRunning().empty());
    a.resumeAllEffects();
    // Resuming all also wakes loop1, which had been paused on its own, and it returns to its old
    // place in the list.
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"water.mp3", "map.mp3"}));

    a.stopEffect(loop2);
    a.stopEffect(loop2);  // second stop: nothing
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"water.mp3"}));
    EXPECT_FALSE(a.isEffectPlaying(loop2));
    EXPECT_TRUE(a.isEffectPlaying(once));

    a.pauseEffect(loop1);
    a.stopAllEffects();  // loops, paused ones and one-shots; not the music
    EXPECT_TRUE(rec().loopsRunning().empty());
    EXPECT_FALSE(a.isEffectPlaying(loop1));
    EXPECT_FALSE(a.isEffectPlaying(once));
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_EQ(rec().musicState(), MusicState::Playing);
    a.resumeEffect(loop1);  // stopped: nothing
    EXPECT_TRUE(rec().loopsRunning().empty());

    size_t stops = 0;
    // The comparison yields 0 or 1, so the sum counts the stop records. Stopping all effects adds
    // one for each effect.
    for (const AudioCall& c : rec().calls()) stops += c.kind == AudioCall::Kind::StopEffect;
    EXPECT_EQ(stops, 3u);  // loop2, then loop1 and once by stopAll
}

TEST_F(AudioTest, OneMusicTrack) {
    Audio& a = Audio::get();
    EXPECT_FALSE(a.isMusicPlaying());
    EXPECT_EQ(rec().musicState(), MusicState::None);
    EXPECT_FLOAT_EQ(a.musicVolume(), 1.f);

    a.playMusic("bgm.mp3", true);
    a.playMusic("map.mp3", false);  // replaces
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_EQ(rec().musicFile(), "map.mp3");
    EXPECT_FALSE(rec().musicLoop());

    // Volumes are clamped to 0..1, so -1 becomes 0 and 3 becomes 1. NaN must become 0, since it
    // compares false with both limits and could slip through a plain clamp.
    struct Case {
        float in, out;
    } volumes[] = {{0.f, 0.f}, {0.4f, 0.4f}, {1.f, 1.f}, {-1.f, 0.f}, {3.f, 1.f}, {std::nanf(""), 0.f}};
    for (const Case& c : volumes) {
        a.setMusicVolume(c.in);
        EXPECT_FLOAT_EQ(a.musicVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(rec().musicVolume(), c.out) << c.in;
    }
    a.setMusicVolume(0.f);
    unsigned id = a.playEffect("click.mp3");
    EXPECT_FLOAT_EQ(rec().calls().back().gain, 1.f);  // effects unaffected by the music volume
    EXPECT_TRUE(a.isEffectPlaying(id));

    a.stopMusic();
    EXPECT_FALSE(a.isMusicPlaying());
    // Stopped is distinct from None, which is the state before any music was played.
    EXPECT_EQ(rec().musicState(), MusicState::Stopped);
    EXPECT_EQ(rec().musicFile(), "map.mp3");  // kept after a stop
    EXPECT_EQ(a.musicFile(), "map.mp3");
    a.playMusic("bgm.mp3");
    EXPECT_FLOAT_EQ(a.musicVolume(), 0.f);  // the volume survives the track change
    EXPECT_EQ(rec().musicState(), MusicState::Playing);

    LogCapture logs;
    a.playMusic("none.mp3");
    EXPECT_TRUE(logs.contains("missing sound: none.mp3"));
    // As with effects, a missing file is logged but still counts as playing.
    EXPECT_TRUE(a.isMusicPlaying());
}

}  // namespace
}  // namespace eng

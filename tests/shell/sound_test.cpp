// Sound: the sound switch's effect on every SoundManager operation, looping effects stopped by
// name, the one timed slot, and the music around the switch and around a rewarded video.

#include <gtest/gtest.h>

#include "engine/platform/audio.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/core/game_reset.h"
#include "shell/core/sound_manager.h"
#include "tests/support/running_scene.h"

namespace {

using eng::AudioCall;

// Each test starts with a running scene and freshly reset game singletons, drives SoundManager,
// and reads the result in two places: the AudioRecorder, which lists the calls made and holds the
// state of music and loops, and eng::Audio, which tells whether an effect id still plays. Time
// passes in whole frames through advance(), which the timed slot depends on.
class SoundTest : public eng::test::RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        resetGameSingletons();
        // Taken after the reset, so that no test works on a manager fetched before it.
        sound = SoundManager::getInstance();
    }

    eng::AudioRecorder& rec() { return *eng::Audio::get().recorder(); }
    // Rounds to the nearest frame at 60 per second: 0.55 s becomes 33 frames and 0.35 s becomes
    // 21. Without the added half, a product a hair under a whole number would lose a frame.
    void advance(float seconds) { frames(static_cast<int>(seconds * 60.f + 0.5f)); }
    size_t effectPlays() const {
        size_t n = 0;
        for (const AudioCall& c : eng::Audio::get().recorder()->calls()) n += c.kind == AudioCall::Kind::PlayEffect;
        return n;
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, SoundOffSilencesEveryPlayOperation) {
    eng::Audio::get().playMusic("sound/bg.mp3");
    sound->setSoundFlag(false);
    // Drops the music start above and anything the switch itself recorded, so that the empty list
    // checked further down speaks for the operations in between alone.
    rec().clearCalls();

    EXPECT_EQ(sound->playEffect("a.mp3"), 0u);
    sound->playLoopEffect("loop.mp3");
    EXPECT_EQ(sound->playTimeEffect("t.mp3", 0.5f), 0u);
    sound->playClickTool();
    sound->playClickToolDouDou();
    sound->playAddTool();
    sound->stopBgSoundAD();
    sound->playBgSoundAD();

    EXPECT_TRUE(rec().calls().empty());
    EXPECT_TRUE(sound->getLoopEffects().empty());
    EXPECT_EQ(eng::Audio::get().musicVolume(), 1.f);  // the ad pair leaves the music alone

    // Background music is the exception to the silence: with sound off the track still starts and
    // loops, but at volume 0. Muting works through the volume, not by holding the music back.
    sound->playBgSound("sound/bg.mp3");
    EXPECT_EQ(rec().musicState(), eng::MusicState::Playing);
    EXPECT_TRUE(rec().musicLoop());
    EXPECT_EQ(rec().musicVolume(), 0.f);
}

TEST_F(SoundTest, SoundOffKeepsAPlayingEffectFromBeingStoppedById) {
    const unsigned id = sound->playEffect("a.mp3");
    ASSERT_NE(id, 0u);
    sound->setSoundFlag(false);
    sound->stopEffect(static_cast<int>(id));
    EXPECT_TRUE(eng::Audio::get().isEffectPlaying(id));
    sound->setSoundFlag(true);
    // 0 is what a play call returns when it played nothing, so a caller may hand it back; it must
    // stop nothing even while sound is on.
    sound->stopEffect(0);
    EXPECT_TRUE(eng::Audio::get().isEffectPlaying(id));
    sound->stopEffect(static_cast<int>(id));
    EXPECT_FALSE(eng::Audio::get().isEffectPlaying(id));
}

// The lambdas capture nothing, so they convert to plain function pointers and the four operations
// can share one table. Each must lead to a single PlayEffect call with neutral pitch, pan and
// gain.
TEST_F(SoundTest, SoundOnPlaysOneShotsWithPlainParameters) {
    struct Case {
        void (*play)(SoundManager*);
        const char* file;
    };
    const Case cases[] = {
        {[](SoundManager* s) { s->playEffect("Brackenmere/dhk_kai.mp3"); }, "Brackenmere/dhk_kai.mp3"},
        {[](SoundManager* s) { s->playClickTool(); }, "click_btn.mp3"},
        {[](SoundManager* s) { s->playClickToolDouDou(); }, "doudou.mp3"},
        {[](SoundManager* s) { s->playAddTool(); }, "daojuchuxian.mp3"},
    };
    for (const Case& c : cases) {
        rec().clearCalls();
        c.play(sound);
        // Asserts instead of expecting, because the next line reads element 0 and must not do so
        // on an empty list.
        ASSERT_EQ(rec().calls().size(), 1u) << c.file;
        const AudioCall& call = rec().calls()[0];
        EXPECT_EQ(call.kind, AudioCall::Kind::PlayEffect);
        EXPECT_EQ(call.file, c.file);
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.f);
        EXPECT_EQ(call.pan, 0.f);
        EXPECT_EQ(call.gain, 1.f);
    }
    EXPECT_NE(sound->playEffect("x.mp3"), 0u);
}

// Starting the same file twice gives two entries with separate ids. Stopping by name ends one of
// them, the older, and the remaining entries keep their order.
TEST_F(SoundTest, LoopsAreStoppedByNameFirstStartedFirst) {
    sound->playLoopEffect("water.mp3");
    sound->playLoopEffect("water.mp3");
    sound->playLoopEffect("fan.mp3");
    ASSERT_EQ(sound->getLoopEffects().size(), 3u);
    // Both ids are read before the stop, since removing the first entry moves the second from
    // index 1 to index 0.
    const unsigned first = sound->getLoopEffects()[0].soundId;
    const unsigned second = sound->getLoopEffects()[1].soundId;

    sound->stopLoopEffect("water.mp3");
    EXPECT_FALSE(eng::Audio::get().isEffectPlaying(first));
    EXPECT_TRUE(eng::Audio::get().isEffectPlaying(second));
    ASSERT_EQ(sound->getLoopEffects().size(), 2u);
    EXPECT_EQ(sound->getLoopEffects()[0].soundId, second);
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"water.mp3", "fan.mp3"}));

    sound->stopLoopEffect("not_playing.mp3");  // nothing
    EXPECT_EQ(sound->getLoopEffects().size(), 2u);

    sound->setSoundFlag(false);  // stopping by name works with sound off
    sound->stopLoopEffect("fan.mp3");
    EXPECT_EQ(rec().loopsRunning(), (std::vector<std::string>{"water.mp3"}));
}

// A one-shot never enters the loop list, so stopping the loops passes it by. The full stop has to
// empty that list as well as silence the effects, or it would name loops that no longer run.
TEST_F(SoundTest, StopAllLoopsLeavesOneShotsStopAllEffectStopsEverything) {
    const unsigned shot = sound->playEffect("shot.mp3");
    sound->playLoopEffect("a.mp3");
    sound->playLoopEffect("b.mp3");

    sound->stopAllLoopEffect();
    EXPECT_TRUE(sound->getLoopEffects().empty());
    EXPECT_TRUE(rec().loopsRunning().empty());
    EXPECT_TRUE(eng::Audio::get().isEffectPlaying(shot));

    sound->playLoopEffect("c.mp3");
    sound->stopAllEffect();
    EXPECT_TRUE(sound->getLoopEffects().empty());
    EXPECT_TRUE(rec().loopsRunning().empty());
    EXPECT_FALSE(eng::Audio::get().isEffectPlaying(shot));
}

TEST_F(SoundTest, TimedSlotDropsEveryCallWhileBusy) {
    EXPECT_NE(sound->playTimeEffect("a.mp3", 1.0f), 0u);
    EXPECT_EQ(sound->playTimeEffect("b.mp3", 0.2f), 0u);  // another file, same slot
    advance(0.5f);
    EXPECT_EQ(sound->playTimeEffect("a.mp3", 1.0f), 0u);
    EXPECT_EQ(rec().effectsPlayedSince(0.0), (std::vector<std::string>{"a.mp3"}));
    // 1.05 s after the first call its 1.0 s is over. The refused call at 0.5 s did not extend the
    // wait; had it counted, the slot would stay busy until 1.5 s.
    advance(0.55f);
    EXPECT_FALSE(sound->isTimeEffectBusy());
    EXPECT_NE(sound->playTimeEffect("b.mp3", 0.2f), 0u);
    EXPECT_EQ(rec().effectsPlayedSince(0.0), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

// The slot is taken before the sound switch matters: the muted call returns 0 and plays nothing,
// yet holds the slot for its 0.3 s. That is why b.mp3 is refused even after sound is back on.
TEST_F(SoundTest, TimedSlotIsBlockedEvenWithSoundOff) {
    sound->setSoundFlag(false);
    EXPECT_EQ(sound->playTimeEffect("a.mp3", 0.3f), 0u);
    sound->setSoundFlag(true);
    EXPECT_EQ(sound->playTimeEffect("b.mp3", 0.3f), 0u);
    EXPECT_TRUE(rec().calls().empty());
    advance(0.35f);
    EXPECT_NE(sound->playTimeEffect("b.mp3", 0.3f), 0u);
}

TEST_F(SoundTest, TimedSlotSurvivesTheSceneContent) {
    // Scene changes empty the layers but keep the running scene, which carries the timer.
    eng::Node* layer = eng::Node::create();
    eng::Engine::instance().runningScene()->addChild(layer);
    sound->playTimeEffect("a.mp3", 2.5f);
    layer->removeFromParent();
    advance(1.0f);
    EXPECT_TRUE(sound->isTimeEffectBusy());
    // 2.6 s in all, just past the 2.5 s the slot was taken for.
    advance(1.6f);
    EXPECT_FALSE(sound->isTimeEffectBusy());
}

TEST_F(SoundTest, MusicButtonSwitchesAndSavesTheFlag) {
    sound->playBgSound("sound/bg.mp3");
    sound->playLoopEffect("loop.mp3");
    const unsigned shot = sound->playEffect("shot.mp3");

    sound->stopSound();
    EXPECT_FALSE(sound->getSoundFlag());
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check. The read after playSound() does the same with false.
    EXPECT_FALSE(eng::KeyValueStore::get().getBool("sound_flag", true));
    EXPECT_TRUE(rec().loopsRunning().empty());
    EXPECT_FALSE(eng::Audio::get().isEffectPlaying(shot));
    EXPECT_TRUE(sound->getLoopEffects().empty());
    EXPECT_EQ(rec().musicVolume(), 0.f);
    EXPECT_EQ(rec().musicState(), eng::MusicState::Playing);

    // Without this, shot.mp3 from before the switch would turn up in effectsPlayedSince(0.0) below
    // and look like an effect that came back.
    rec().clearCalls();
    sound->playSound();
    EXPECT_TRUE(sound->getSoundFlag());
    EXPECT_TRUE(eng::KeyValueStore::get().getBool("sound_flag", false));
    EXPECT_EQ(rec().musicVolume(), 1.f);
    EXPECT_TRUE(rec().loopsRunning().empty());  // nothing that was playing comes back
    EXPECT_TRUE(rec().effectsPlayedSince(0.0).empty());
}

// The pair changes the volume and leaves the track in place, from 1 to 0 and back.
TEST_F(SoundTest, RewardedVideoMutesTheMusicOnlyWithSoundOn) {
    sound->playBgSound("sound/bg.mp3");
    sound->stopBgSoundAD();
    EXPECT_EQ(rec().musicVolume(), 0.f);
    sound->playBgSoundAD();
    EXPECT_EQ(rec().musicVolume(), 1.f);

    sound->stopSound();
    sound->playBgSoundAD();
    EXPECT_EQ(rec().musicVolume(), 0.f);  // the ad close does not bring back muted music
}

TEST_F(SoundTest, StopBgSoundStopsTheTrack) {
    sound->playBgSound("sound/bg.mp3");
    sound->stopBgSound();
    EXPECT_EQ(rec().musicState(), eng::MusicState::Stopped);
    // The recorder goes on naming the last track after a stop, so its state, not the file name,
    // tells whether music is running.
    EXPECT_EQ(rec().musicFile(), "sound/bg.mp3");
}

}  // namespace

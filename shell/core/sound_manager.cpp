/*
 * Routes game sound to the engine's Audio under one switch. One-shots go straight through, loops
 * are also recorded with their engine id so that they can be stopped by name, and timed effects
 * share a busy flag that a scene action clears. Silence works in two ways: effects are not started
 * while the switch is off, whereas music keeps running at volume 0 and becomes audible again
 * without a restart.
 */
#include "shell/core/sound_manager.h"

#include "engine/action/actions.h"
#include "engine/platform/audio.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/scene.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"

namespace {
struct SoundManagerInstance : SoundManager {};
SoundManager* g_sound = nullptr;
}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!g_sound) {
        g_sound = new SoundManagerInstance();
        registerGameReset([] { *static_cast<SoundManagerInstance*>(g_sound) = SoundManagerInstance(); });
        // Both callbacks capture nothing and reach the object through g_sound, so they keep
        // working after a reset, which overwrites the object in place.
        LocalManager::getInstance()->registerGroup(
            "sound", [](eng::KeyValueStore& store) { g_sound->setSoundFlag(store.getBool("sound_flag", true)); },
            [](eng::KeyValueStore& store) { store.setBool("sound_flag", g_sound->getSoundFlag()); });
    }
    return g_sound;
}

unsigned int SoundManager::playEffect(const std::string& name) {
    if (!getSoundFlag()) return 0;
    return eng::Audio::get().playEffect(name, false, 1.f, 0.f, 1.f);
}

void SoundManager::stopEffect(int id) {
    if (id == 0 || !getSoundFlag()) return;
    eng::Audio::get().stopEffect(static_cast<unsigned>(id));
}

void SoundManager::playLoopEffect(const std::string& name) {
    if (!getSoundFlag()) return;
    const unsigned id = eng::Audio::get().playEffect(name, true, 1.f, 0.f, 1.f);
    loops_.push_back(LOOPEFFECT{name, id});
}

void SoundManager::stopLoopEffect(const std::string& name) {
    for (auto it = loops_.begin(); it != loops_.end(); ++it) {
        if (it->name != name) continue;
        eng::Audio::get().stopEffect(it->soundId);
        // Only the first match goes: after two playLoopEffect calls with one name, two stops are
        // needed. The return must follow at once because erase invalidates the iterator.
        loops_.erase(it);
        return;
    }
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& l : loops_) eng::Audio::get().stopEffect(l.soundId);
    loops_.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    eng::Audio::get().stopAllEffects();
}

unsigned int SoundManager::playTimeEffect(const std::string& name, float seconds) {
    if (timeBusy_) return 0;
    eng::Scene* scene = eng::Engine::instance().runningScene();
    // Set before the sound switch is checked, so a muted call holds the slot too. Without a scene
    // no action could free it again.
    timeBusy_ = scene != nullptr;
    const unsigned id = getSoundFlag() ? eng::Audio::get().playEffect(name, false, 1.f, 0.f, 1.f) : 0;
    if (scene) {
        scene->runAction(eng::Sequence::create(eng::Delay::create(seconds),
                                               eng::Call::create([this] { timeBusy_ = false; })));
    }
    return id;
}

void SoundManager::playBgSound(const std::string& name) {
    eng::Audio::get().playMusic(name, true);
    if (!getSoundFlag()) eng::Audio::get().setMusicVolume(0.f);
}

void SoundManager::stopBgSound() { eng::Audio::get().stopMusic(); }

void SoundManager::stopSound() {
    setSoundFlag(false);
    eng::Audio::get().stopAllEffects();
    // The engine call above has stopped the loops as well, so their recorded ids are of no more
    // use.
    loops_.clear();
    eng::Audio::get().setMusicVolume(0.f);
    LocalManager::getInstance()->writeLocal_Sound();
}

void SoundManager::playSound() {
    setSoundFlag(true);
    eng::Audio::get().setMusicVolume(1.f);
    LocalManager::getInstance()->writeLocal_Sound();
}

void SoundManager::stopBgSoundAD() {
    if (getSoundFlag()) eng::Audio::get().setMusicVolume(0.f);
}

void SoundManager::playBgSoundAD() {
    // The check keeps the end of an ad from making music audible for a player who switched sound
    // off.
    if (getSoundFlag()) eng::Audio::get().setMusicVolume(1.f);
}

void SoundManager::playClickTool() { playEffect("click_btn.mp3"); }
void SoundManager::playClickToolDouDou() { playEffect("doudou.mp3"); }
void SoundManager::playAddTool() { playEffect("daojuchuxian.mp3"); }

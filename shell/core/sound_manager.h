// SoundManager: the one way the game plays sound, on the engine's Audio: one-shot effects by
// file name, looping effects stopped by name, one rate-limited ("timed") effect slot shared by
// every caller, and the single music track. It owns the player's sound switch (SoundFlag, saved
// as "sound_flag"), which silences everything while off.
//
// With SoundFlag off: playEffect / playTimeEffect play nothing and answer 0, playLoopEffect
// records nothing, stopEffect does nothing, playBgSound starts the track at volume 0, and the
// ad mute pair (stopBgSoundAD / playBgSoundAD) does nothing. The stop operations for loops work
// whatever the flag. Switching sound on restarts no loop that was skipped.
//
// The timed slot: while it is busy every playTimeEffect call is dropped (answers 0), whatever
// its file; a call on a free slot makes it busy for `seconds` (even with sound off), timed by a
// delay action on the running scene, so scene changes inside the game (which keep the scene) do
// not free it. With no running scene there is nothing to time it: the call plays but leaves the
// slot free.
//
// Saved settings (LocalManager group "sound", registered by getInstance()): "sound_flag" bool,
// default true: the SoundFlag.
//
// Life: created by the first getInstance() (SoundFlag true, no loop, slot free); never
// destroyed. A registered game reset (shell/core/game_reset.h) restores that state.
#pragma once

#include <string>
#include <vector>

struct LOOPEFFECT {
    std::string name;
    unsigned int soundId = 0;
};

class SoundManager {
public:
    static SoundManager* getInstance();
    virtual ~SoundManager() = default;

    virtual bool getSoundFlag() const { return SoundFlag_; }
    virtual void setSoundFlag(bool value) { SoundFlag_ = value; }

    // One shot (no loop, pitch 1, pan 0, gain 1): the engine's id, or 0 with sound off.
    unsigned int playEffect(const std::string& name);
    // Stops that effect when the id is not 0 and sound is on.
    void stopEffect(int id);
    // Looping (pitch 1, pan 0, gain 1) and recorded as {name, id}; nothing with sound off.
    void playLoopEffect(const std::string& name);
    // Stops and forgets the first recorded loop of exactly that name; nothing when none.
    void stopLoopEffect(const std::string& name);
    // Stops every recorded loop and forgets them.
    void stopAllLoopEffect();
    // stopAllLoopEffect, then the engine stops every effect.
    void stopAllEffect();
    // The timed slot (see above): the effect's id, or 0.
    unsigned int playTimeEffect(const std::string& name, float seconds);
    // Starts the music track, looping; volume 0 when sound is off.
    void playBgSound(const std::string& name);
    // Stops the music track.
    void stopBgSound();
    // The music button, off: SoundFlag false, every effect stopped, loops forgotten, music
    // volume 0, "sound_flag" saved.
    void stopSound();
    // The music button, on: SoundFlag true, music volume 1, "sound_flag" saved.
    void playSound();
    // A rewarded video starts / an ad was closed: music volume 0 / 1, only with sound on.
    void stopBgSoundAD();
    void playBgSoundAD();
    // One shots of "click_btn.mp3", "doudou.mp3" and "daojuchuxian.mp3".
    void playClickTool();
    void playClickToolDouDou();
    void playAddTool();

    // The running loops, in start order; whether the timed slot is busy.
    const std::vector<LOOPEFFECT>& getLoopEffects() const { return loops_; }
    bool isTimeEffectBusy() const { return timeBusy_; }

protected:
    SoundManager() = default;

private:
    std::vector<LOOPEFFECT> loops_;
    bool timeBusy_ = false;
    bool SoundFlag_ = true;
};

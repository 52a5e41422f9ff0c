// Audio: sound effects and one music track.
//
// There is no sound device here. The backend (audio_backend.h) defaults to AudioRecorder, which
// records every call with its frame time so that tests can ask what played; a host may install
// another backend with setBackend().
//
// Effects: playEffect answers a new id, unique for this engine run, counting up from 1 (never 0).
// A file that Files cannot find (fullPath "") logs "missing sound: NAME" and still plays
// (the recorder notes it as not found) and answers an id. stopEffect / pauseEffect / resumeEffect
// of an id that is not playing (never given, already stopped) do nothing. stopAllEffects stops
// every effect, loops and paused ones included; the music is untouched. pauseAllEffects /
// resumeAllEffects act on every effect still playing.
// A one-shot effect stays "playing" for these calls until stopped: the engine has no clock of
// the sound's length.
//
// Music: playMusic replaces the current track; stopMusic stops it (the file name is kept);
// isMusicPlaying answers whether a track was played and not stopped since. The volume, 0..1
// (clamped; NaN reads as 0; default 1), is kept across tracks and does not touch effects.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/audio_backend.h"
#include "engine/platform/audio_recorder.h"
#include "engine/scene/engine.h"

namespace eng {

class Audio : public Service {
public:
    static Audio& get();
    Audio();
    ~Audio() override;

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                        float gain = 1.f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    bool isEffectPlaying(unsigned id) const { return effects_.count(id) != 0; }

    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return musicPlaying_; }
    const std::string& musicFile() const { return musicFile_; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Installs a backend (null restores a fresh recorder). Effects and music state carry over;
    // the new backend hears only later calls.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recorder when it is the backend, otherwise null.
    AudioRecorder* recorder();

private:
    struct Effect {
        bool loop = false;
        bool paused = false;
    };
    std::unique_ptr<AudioBackend> backend_;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
    std::string musicFile_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1.f;
};

}  // namespace eng

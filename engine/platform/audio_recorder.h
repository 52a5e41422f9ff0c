// AudioRecorder: the headless audio backend. It plays nothing; it records every call it gets,
// stamped with the frame (Engine::frameIndex()) and time (Engine::time()) it arrived in, and
// answers what a listener would have heard.
//
// A one-shot effect (loop false) counts as played at its call and never as running. A looped
// effect runs from its play until it is stopped; while paused it is not running.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/audio_backend.h"

namespace eng {

struct AudioCall {
    enum class Kind { PlayEffect, StopEffect, PauseEffect, ResumeEffect, PlayMusic, StopMusic, MusicVolume };
    Kind kind = Kind::PlayEffect;
    double time = 0.0;    // Engine::time() at the call
    uint64_t frame = 0;   // Engine::frameIndex() at the call
    unsigned id = 0;      // effect calls
    std::string file;     // PlayEffect / PlayMusic: the name as given
    bool found = false;   // PlayEffect / PlayMusic: the file was found in Files
    bool loop = false;    // PlayEffect / PlayMusic
    float pitch = 1.f, pan = 0.f, gain = 1.f;  // PlayEffect
    float volume = 0.f;   // MusicVolume
};

enum class MusicState { None, Playing, Stopped };

class AudioRecorder : public AudioBackend {
public:
    void playEffect(unsigned id, const std::string& file, const std::string& fullPath, bool loop, float pitch,
                    float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void playMusic(const std::string& file, const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    // Every call, oldest first.
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Names of effects played at or after time t (seconds), in call order (repeats kept).
    std::vector<std::string> effectsPlayedSince(double t) const;
    bool effectPlayedSince(const std::string& file, double t) const;
    // Names of looped effects running now, in the order they started.
    std::vector<std::string> loopsRunning() const;
    bool isLoopRunning(const std::string& file) const;

    // The music track: the last file played ("" before any; kept after a stop), its state,
    // its loop flag and the current volume (1 until set).
    const std::string& musicFile() const { return musicFile_; }
    MusicState musicState() const { return musicState_; }
    bool musicLoop() const { return musicLoop_; }
    float musicVolume() const { return musicVolume_; }

private:
    AudioCall stamp(AudioCall::Kind kind) const;

    struct Loop {
        std::string file;
        bool paused = false;
    };
    std::vector<AudioCall> calls_;
    std::map<unsigned, Loop> loops_;  // ids grow, so this is start order
    std::string musicFile_;
    MusicState musicState_ = MusicState::None;
    bool musicLoop_ = false;
    float musicVolume_ = 1.f;
};

}  // namespace eng

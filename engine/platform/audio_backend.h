// AudioBackend: what actually makes (or records) sound for the Audio service. The service
// decides ids, checks files and keeps the state; a backend is told only calls that change
// something (a stop of an unknown id never reaches it).
//
// There is no sound device in this build: the only backend is AudioRecorder (audio_recorder.h),
// the headless default.
#pragma once

#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // `file` is the name the game gave; `fullPath` its match in Files, "" when not found.
    virtual void playEffect(unsigned id, const std::string& file, const std::string& fullPath, bool loop,
                            float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;

    // Replaces the current track.
    virtual void playMusic(const std::string& file, const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    // 0..1.
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace eng

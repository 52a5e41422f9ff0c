/*
 * Appends a stamped AudioCall to calls_ for each backend call and, beside that log, keeps the
 * present state in loops_ and the music fields. The effectsPlayedSince and effectPlayedSince
 * queries search the log, so clearCalls makes them forget earlier effects. The loop and music
 * queries read the state and are unaffected by it.
 */
#include "engine/platform/audio_recorder.h"

#include "engine/scene/engine.h"

namespace eng {

// Fields that the caller does not fill in keep their defaults, so a stop record also carries found
// = false and gain = 1.
AudioCall AudioRecorder::stamp(AudioCall::Kind kind) const {
    AudioCall c;
    c.kind = kind;
    c.time = Engine::instance().time();
    c.frame = Engine::instance().frameIndex();
    return c;
}

void AudioRecorder::playEffect(unsigned id, const std::string& file, const std::string& fullPath, bool loop,
                               float pitch, float pan, float gain) {
    AudioCall c = stamp(AudioCall::Kind::PlayEffect);
    c.id = id;
    c.file = file;
    c.found = !fullPath.empty();
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    calls_.push_back(std::move(c));
    // One-shots get no entry, so later calls on their ids are only logged. A loop whose file was
    // not found is entered like the others.
    if (loop) loops_[id] = Loop{file, false};
}

void AudioRecorder::stopEffect(unsigned id) {
    AudioCall c = stamp(AudioCall::Kind::StopEffect);
    c.id = id;
    calls_.push_back(std::move(c));
    loops_.erase(id);
}

void AudioRecorder::pauseEffect(unsigned id) {
    AudioCall c = stamp(AudioCall::Kind::PauseEffect);
    c.id = id;
    calls_.push_back(std::move(c));
    auto it = loops_.find(id);
    // Uses find because indexing would add a nameless loop for a one-shot id, which loopsRunning
    // would list once it was resumed.
    if (it != loops_.end()) it->second.paused = true;
}

void AudioRecorder::resumeEffect(unsigned id) {
    AudioCall c = stamp(AudioCall::Kind::ResumeEffect);
    c.id = id;
    calls_.push_back(std::move(c));
    auto it = loops_.find(id);
    if (it != loops_.end()) it->second.paused = false;
}

void AudioRecorder::playMusic(const std::string& file, const std::string& fullPath, bool loop) {
    AudioCall c = stamp(AudioCall::Kind::PlayMusic);
    c.file = file;
    c.found = !fullPath.empty();
    c.loop = loop;
    calls_.push_back(std::move(c));
    musicFile_ = file;
    musicState_ = MusicState::Playing;
    musicLoop_ = loop;
}

void AudioRecorder::stopMusic() {
    calls_.push_back(stamp(AudioCall::Kind::StopMusic));
    // A stop before any track was played leaves the state at None.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Stopped;
}

void AudioRecorder::setMusicVolume(float volume) {
    AudioCall c = stamp(AudioCall::Kind::MusicVolume);
    c.volume = volume;
    calls_.push_back(std::move(c));
    musicVolume_ = volume;
}

// With effects logged at 1.0, 2.0 and 3.0 seconds, t = 2.0 returns the last two names.
std::vector<std::string> AudioRecorder::effectsPlayedSince(double t) const {
    std::vector<std::string> out;
    for (const AudioCall& c : calls_)
        if (c.kind == AudioCall::Kind::PlayEffect && c.time >= t) out.push_back(c.file);
    return out;
}

bool AudioRecorder::effectPlayedSince(const std::string& file, double t) const {
    for (const AudioCall& c : calls_)
        if (c.kind == AudioCall::Kind::PlayEffect && c.time >= t && c.file == file) return true;
    return false;
}

// A file looping under two ids is listed twice.
std::vector<std::string> AudioRecorder::loopsRunning() const {
    std::vector<std::string> out;
    for (const auto& [id, loop] : loops_)
        if (!loop.paused) out.push_back(loop.file);
    return out;
}

// One unpaused loop is enough: if a file loops under two ids and one is paused, the answer is
// still true.
bool AudioRecorder::isLoopRunning(const std::string& file) const {
    for (const auto& [id, loop] : loops_)
        if (!loop.paused && loop.file == file) return true;
    return false;
}

}  // namespace eng

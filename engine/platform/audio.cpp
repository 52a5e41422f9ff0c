/*
 * Keeps the state of effects and music and forwards calls to the backend. An effect stays in
 * effects_ from playEffect until it is stopped, and the pause and resume calls check that map so
 * that repeated requests are not forwarded. Music is tracked apart from it, by name, flag and
 * volume.
 */
#include "engine/platform/audio.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

std::string lookUp(const std::string& file) {
    std::string path = Files::get().fullPath(file);
    if (path.empty()) logWrite(LogLevel::Warn, "audio", "missing sound: %s", file.c_str());
    return path;
}

}  // namespace

Audio& Audio::get() { return Engine::instance().service<Audio>(); }

// backend_ is never null: it starts as a recorder here and setBackend swaps null for a new one, so
// the other methods use it unchecked.
Audio::Audio() : backend_(std::make_unique<AudioRecorder>()) {}
Audio::~Audio() = default;

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    unsigned id = nextId_++;
    // Skips 0 when the unsigned counter wraps around.
    if (nextId_ == 0) nextId_ = 1;
    std::string path = lookUp(file);
    // Entered even when the path is empty, so a missing sound still counts as playing until
    // stopped.
    effects_[id] = Effect{loop, false};
    backend_->playEffect(id, file, path, loop, pitch, pan, gain);
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (effects_.erase(id) == 0) return;
    backend_->stopEffect(id);
}

void Audio::stopAllEffects() {
    // The map is emptied before the backend is told, so isEffectPlaying already answers false
    // while the stops are delivered.
    std::map<unsigned, Effect> all;
    all.swap(effects_);
    for (const auto& entry : all) backend_->stopEffect(entry.first);
}

void Audio::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end() || it->second.paused) return;
    it->second.paused = true;
    backend_->pauseEffect(id);
}

void Audio::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end() || !it->second.paused) return;
    it->second.paused = false;
    backend_->resumeEffect(id);
}

void Audio::pauseAllEffects() {
    for (auto& [id, effect] : effects_)
        if (!effect.paused) {
            effect.paused = true;
            backend_->pauseEffect(id);
        }
}

void Audio::resumeAllEffects() {
    for (auto& [id, effect] : effects_)
        if (effect.paused) {
            effect.paused = false;
            backend_->resumeEffect(id);
        }
}

void Audio::playMusic(const std::string& file, bool loop) {
    std::string path = lookUp(file);
    musicFile_ = file;
    musicPlaying_ = true;
    backend_->playMusic(file, path, loop);
}

void Audio::stopMusic() {
    if (!musicPlaying_) return;
    musicPlaying_ = false;
    backend_->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    // NaN needs its own test, since it would pass both range checks below unchanged.
    if (std::isnan(volume)) volume = 0.f;
    if (volume < 0.f) volume = 0.f;
    if (volume > 1.f) volume = 1.f;
    musicVolume_ = volume;
    backend_->setMusicVolume(volume);
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<AudioRecorder>();
}

AudioRecorder* Audio::recorder() { return dynamic_cast<AudioRecorder*>(backend_.get()); }

}  // namespace eng

#include "hosts/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.h"

namespace Game::Desktop {

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string contentFolder, Platform::ILog& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.Write(std::string("chainworks: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(contentFolder), log));
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

MixerAudio::Device::~Device() {
    if (leftForExit) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::LeaveDeviceForExit() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _device.leftForExit = true;
}

std::optional<std::string> MixerAudio::PathOf(const std::string& clip) const {
    if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string::npos) return std::nullopt;
    return _content + "/" + clip;
}

void MixerAudio::Broken(const std::string& clip, const std::string& why) {
    _log->Write("chainworks: sound \"" + clip + "\" cannot be played: " + why);
}

// --- music ---

MixerMusicSource::~MixerMusicSource() {
    Mix_HaltMusic();
    for (auto& [name, music] : _clips) Mix_FreeMusic(music);
}

Mix_Music* MixerMusicSource::Clip(const std::string& clip) {
    if (auto found = _clips.find(clip); found != _clips.end()) return found->second;
    if (_broken.count(clip) != 0) return nullptr;
    const auto path = _audio->PathOf(clip);
    Mix_Music* music = path ? Mix_LoadMUS(path->c_str()) : nullptr;
    if (music == nullptr) {
        _broken.insert(clip);
        _audio->Broken(clip, path ? Mix_GetError() : "not a content path");
        return nullptr;
    }
    _clips.emplace(clip, music);
    return music;
}

bool MixerMusicSource::Load(const std::string& clip) { return Clip(clip) != nullptr; }

void MixerMusicSource::Play(const std::string& clip, int loops) {
    if (Mix_Music* music = Clip(clip)) Mix_PlayMusic(music, loops);
}

void MixerMusicSource::PlayOnce(const std::string& clip) { Play(clip, 1); }
void MixerMusicSource::PlayLoop(const std::string& clip) { Play(clip, -1); }
void MixerMusicSource::Stop() { Mix_HaltMusic(); }
bool MixerMusicSource::IsPlaying() const { return Mix_PlayingMusic() != 0; }

// --- effects ---

MixerEffectsSource::~MixerEffectsSource() {
    for (const int channel : _channels) Mix_HaltChannel(channel);
    for (auto& [name, chunk] : _clips) Mix_FreeChunk(chunk);
}

Mix_Chunk* MixerEffectsSource::Clip(const std::string& clip) {
    if (auto found = _clips.find(clip); found != _clips.end()) return found->second;
    if (_broken.count(clip) != 0) return nullptr;
    const auto path = _audio->PathOf(clip);
    Mix_Chunk* chunk = path ? Mix_LoadWAV(path->c_str()) : nullptr;
    if (chunk == nullptr) {
        _broken.insert(clip);
        _audio->Broken(clip, path ? Mix_GetError() : "not a content path");
        return nullptr;
    }
    _clips.emplace(clip, chunk);
    return chunk;
}

bool MixerEffectsSource::Load(const std::string& clip) { return Clip(clip) != nullptr; }

void MixerEffectsSource::Play(const std::string& clip, int loops) {
    Mix_Chunk* chunk = Clip(clip);
    if (chunk == nullptr) return;
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel >= 0) _channels.insert(channel);
}

void MixerEffectsSource::PlayOnce(const std::string& clip) { Play(clip, 0); }
void MixerEffectsSource::PlayLoop(const std::string& clip) { Play(clip, -1); }

void MixerEffectsSource::Stop() {
    for (const int channel : _channels) Mix_HaltChannel(channel);
    _channels.clear();
}

bool MixerEffectsSource::IsPlaying() const {
    for (const int channel : _channels)
        if (Mix_Playing(channel) != 0) return true;
    return false;
}

}  // namespace Game::Desktop

/*
 * Plays music and effects through the SDL_mixer call table, holding requests back until the sound
 * device opens. While the state is Pending, the two sources check that a clip's file is there and
 * queue what was asked. OpenDevice then settles on Open or Silent for good; on Open it has each
 * source read its clips and start what is still wanted. Mix() needs the table OpenDevice sets, so
 * the sources ask IsOpen before using it.
 */
#include "hosts/desktop/mixer_audio.h"

#include <SDL.h>

#include <filesystem>

#include "hosts/desktop/mixer_library.h"
#include "platform/log.h"

namespace Game::Desktop {

// Built with new because the constructor is private. A linked library has nothing to wait for, so
// the device opens here and the object is returned already settled.
std::unique_ptr<MixerAudio> MixerAudio::Open(std::string contentFolder, Platform::ILog& log) {
    std::unique_ptr<MixerAudio> audio(new MixerAudio(std::move(contentFolder), log));
    if (!MixerOpenedAtRunTime()) audio->WaitUntilOpen();
    return audio;
}

// The first call starts the worker: before the first frame is shown, opening some forty
// libraries beside the main thread only slowed it (both map memory, one at a time).
void MixerAudio::Poll() {
    if (_state != State::Pending) return;
    if (!_libraryAsked) {
        _libraryAsked = true;
        PrepareMixerLibrary();
    } else if (GameMixerLibraryReady()) {
        OpenDevice();
    }
}

// GameMixerLibrary blocks until the table is there or has failed; once the state is settled this
// does nothing.
void MixerAudio::WaitUntilOpen() {
    if (_state == State::Pending) OpenDevice();
}

void MixerAudio::OpenDevice() {
    std::string missing;
    const MixerLibrary* mix = GameMixerLibrary(missing);
    if (mix == nullptr) {
        _log->Write("chainworks: no sound library (" + missing + "); playing silently");
        _state = State::Silent;
        return;
    }
    // The device is tried only if SDL's audio started. At 44100 Hz a buffer of 1024 sample frames
    // holds about 23 ms of sound.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The error text is read before the subsystem is shut down, which could replace it.
        _log->Write(std::string("chainworks: no audio device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _state = State::Silent;
        return;
    }
    mix->AllocateChannels(16);
    _device.mix = mix;
    _device.open = true;
    // The state must be Open before the sources are told: their Play would otherwise queue the
    // same requests again instead of starting them.
    _state = State::Open;
    _music.DeviceOpened();
    _effects.DeviceOpened();
}

// Silences everything while the clips still exist. The members then go in reverse order, so both
// sources free their clips before _device closes the output.
MixerAudio::~MixerAudio() {
    if (!IsOpen()) return;
    Mix().HaltChannel(-1);
    Mix().HaltMusic();
}

MixerAudio::Device::~Device() {
    if (!open || leftForExit) return;
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The state stays Open, so the sources' destructors still free their clips; the flag makes
// Device's destructor skip the closing.
void MixerAudio::LeaveDeviceForExit() {
    if (!IsOpen()) return;
    Mix().HaltChannel(-1);
    Mix().HaltMusic();
    _device.leftForExit = true;
}

// Refuses an empty name, an absolute path and any name holding "..": "music/../../x" gives
// nothing, while "music/a.ogg" becomes the content folder plus "/music/a.ogg".
std::optional<std::string> MixerAudio::PathOf(const std::string& clip) const {
    if (clip.empty() || clip.front() == '/' || clip.find("..") != std::string::npos) return std::nullopt;
    return _content + "/" + clip;
}

void MixerAudio::Broken(const std::string& clip, const std::string& why) {
    _log->Write("chainworks: sound \"" + clip + "\" cannot be played: " + why);
}

// --- music ---

MixerMusicSource::~MixerMusicSource() {
    // Clips are read only once the device is open, so without it there is nothing to free.
    if (!_audio->IsOpen()) return;
    _audio->Mix().HaltMusic();
    for (auto& [name, music] : _clips) _audio->Mix().FreeMusic(music);
}

namespace {

// Before the device opens a clip can only be checked for being there; it is read when it opens.
bool ClipIsThere(MixerAudio& audio, const std::string& clip, std::set<std::string>& broken) {
    if (broken.count(clip) != 0) return false;
    const auto path = audio.PathOf(clip);
    std::error_code ignored;
    if (path && std::filesystem::is_regular_file(*path, ignored)) return true;
    broken.insert(clip);
    audio.Broken(clip, path ? *path + " is missing" : "not a content path");
    return false;
}

}  // namespace

// Finds the clip or reads it on first use. Null means it is broken, which is remembered so that
// the file is not tried or logged again.
Mix_Music* MixerMusicSource::Clip(const std::string& clip) {
    if (auto found = _clips.find(clip); found != _clips.end()) return found->second;
    if (_broken.count(clip) != 0) return nullptr;
    const auto path = _audio->PathOf(clip);
    Mix_Music* music = path ? _audio->Mix().LoadMUS(path->c_str()) : nullptr;
    if (music == nullptr) {
        _broken.insert(clip);
        // Mix_GetError is SDL_GetError under another name, so it needs no entry in the table.
        _audio->Broken(clip, path ? Mix_GetError() : "not a content path");
        return nullptr;
    }
    _clips.emplace(clip, music);
    return music;
}

bool MixerMusicSource::Load(const std::string& clip) {
    if (_audio->IsOpen()) return Clip(clip) != nullptr;
    if (!ClipIsThere(*_audio, clip, _broken)) return false;
    _asked.push_back(clip);
    return true;
}

void MixerMusicSource::Play(const std::string& clip, int loops) {
    if (_audio->IsPending()) {
        // A later request for a clip that is there replaces the earlier one, as starting new music
        // does on an open device.
        if (ClipIsThere(*_audio, clip, _broken)) _meantToPlay.emplace(clip, loops);
        return;
    }
    if (!_audio->IsOpen()) return;
    if (Mix_Music* music = Clip(clip)) _audio->Mix().PlayMusic(music, loops);
}

void MixerMusicSource::DeviceOpened() {
    for (const std::string& clip : _asked) Clip(clip);
    _asked.clear();
    // The wish is cleared after Play, which is handed a reference into it.
    if (_meantToPlay) Play(_meantToPlay->first, _meantToPlay->second);
    _meantToPlay.reset();
}

// Mix_PlayMusic counts plays, so once is 1; -1 repeats without end.
void MixerMusicSource::PlayOnce(const std::string& clip) { Play(clip, 1); }
void MixerMusicSource::PlayLoop(const std::string& clip) { Play(clip, -1); }

void MixerMusicSource::Stop() {
    // Without this, music stopped before the device opens would start when it does.
    _meantToPlay.reset();
    if (_audio->IsOpen()) _audio->Mix().HaltMusic();
}

bool MixerMusicSource::IsPlaying() const {
    if (_audio->IsPending()) return _meantToPlay.has_value();
    return _audio->IsOpen() && _audio->Mix().PlayingMusic() != 0;
}

// --- effects ---

MixerEffectsSource::~MixerEffectsSource() {
    if (!_audio->IsOpen()) return;
    for (const int channel : _channels) _audio->Mix().HaltChannel(channel);
    for (auto& [name, chunk] : _clips) _audio->Mix().FreeChunk(chunk);
}

Mix_Chunk* MixerEffectsSource::Clip(const std::string& clip) {
    if (auto found = _clips.find(clip); found != _clips.end()) return found->second;
    if (_broken.count(clip) != 0) return nullptr;
    const auto path = _audio->PathOf(clip);
    Mix_Chunk* chunk = path ? _audio->Mix().LoadWAV(path->c_str()) : nullptr;
    if (chunk == nullptr) {
        _broken.insert(clip);
        _audio->Broken(clip, path ? Mix_GetError() : "not a content path");
        return nullptr;
    }
    _clips.emplace(clip, chunk);
    return chunk;
}

bool MixerEffectsSource::Load(const std::string& clip) {
    if (_audio->IsOpen()) return Clip(clip) != nullptr;
    if (!ClipIsThere(*_audio, clip, _broken)) return false;
    _asked.push_back(clip);
    return true;
}

void MixerEffectsSource::Play(const std::string& clip, int loops) {
    if (_audio->IsPending()) {
        if (loops < 0 && ClipIsThere(*_audio, clip, _broken)) _loops.push_back(clip);
        return;
    }
    if (!_audio->IsOpen()) return;
    Mix_Chunk* chunk = Clip(clip);
    if (chunk == nullptr) return;
    // -1 takes the first free channel; with all 16 busy the call gives -1 and the sound is
    // dropped.
    const int channel = _audio->Mix().PlayChannel(-1, chunk, loops);
    if (channel >= 0) _channels.insert(channel);
}

void MixerEffectsSource::DeviceOpened() {
    for (const std::string& clip : _asked) Clip(clip);
    _asked.clear();
    // A loop asked for twice starts twice, on two channels, as it would on an open device.
    for (const std::string& clip : _loops) Play(clip, -1);
    _loops.clear();
}

// Mix_PlayChannel counts repeats after the first play, so once is 0 here, not 1 as for music.
void MixerEffectsSource::PlayOnce(const std::string& clip) { Play(clip, 0); }
void MixerEffectsSource::PlayLoop(const std::string& clip) { Play(clip, -1); }

void MixerEffectsSource::Stop() {
    _loops.clear();
    if (!_audio->IsOpen()) return;
    // Stops the channels this source has used and leaves the music alone.
    for (const int channel : _channels) _audio->Mix().HaltChannel(channel);
    _channels.clear();
}

bool MixerEffectsSource::IsPlaying() const {
    if (_audio->IsPending()) return !_loops.empty();
    if (!_audio->IsOpen()) return false;
    for (const int channel : _channels)
        if (_audio->Mix().Playing(channel) != 0) return true;
    return false;
}

}  // namespace Game::Desktop

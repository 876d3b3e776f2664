#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace Game::Desktop {

// The SDL_mixer calls the game makes, reached through this table. On the desktop the library
// is opened at run time rather than linked: with its codec libraries it is about forty shared
// libraries, and loading them before the window's first frame roughly doubled the time to it.
// The sound output starts the opening on a worker and opens its device once the library is
// there (see MixerAudio). The web build links it.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};

// True where the library is opened at run time (the desktop), false where it is linked.
bool MixerOpenedAtRunTime();

// Opens the library by its file name and finds every call of the table; null, with `error`
// saying why, when the library or one of its calls is missing. Where the library is linked the
// name is not used.
std::unique_ptr<MixerLibrary> OpenMixerLibrary(const std::string& fileName, std::string& error);

// Starts opening the game's copy of the library on a worker (where it is opened at run time);
// calling it again does nothing.
void PrepareMixerLibrary();
// The game's copy can be had without waiting.
bool GameMixerLibraryReady();
// The game's copy, ready (waits for the worker, or opens it here if nothing started it); null
// when it cannot be opened, with `error` saying why.
const MixerLibrary* GameMixerLibrary(std::string& error);

}  // namespace Game::Desktop

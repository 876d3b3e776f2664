/*
 * Fills the SDL_mixer call table with the addresses of the linked functions, so callers use the
 * same table whichever way the library is reached.
 */
#include "hosts/desktop/mixer_library.h"

namespace Game::Desktop {

bool MixerOpenedAtRunTime() { return false; }

// Nothing here can be missing, so the result is never null and `error` stays untouched.
std::unique_ptr<MixerLibrary> OpenMixerLibrary(const std::string&, std::string&) {
    auto library = std::make_unique<MixerLibrary>();
    library->OpenAudio = &Mix_OpenAudio;
    library->AllocateChannels = &Mix_AllocateChannels;
    library->CloseAudio = &Mix_CloseAudio;
    library->LoadMUS = &Mix_LoadMUS;
    library->FreeMusic = &Mix_FreeMusic;
    library->PlayMusic = &Mix_PlayMusic;
    library->HaltMusic = &Mix_HaltMusic;
    library->PlayingMusic = &Mix_PlayingMusic;
    library->LoadWAV = &Mix_LoadWAV;
    library->FreeChunk = &Mix_FreeChunk;
    library->PlayChannel = &Mix_PlayChannel;
    library->HaltChannel = &Mix_HaltChannel;
    library->Playing = &Mix_Playing;
    return library;
}

}  // namespace Game::Desktop

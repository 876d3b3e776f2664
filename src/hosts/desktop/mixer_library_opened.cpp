/*
 * Loads SDL_mixer with dlopen and looks up each call of the table by name, giving back either a
 * full table or null with the reason.
 */
#include <dlfcn.h>

#include "hosts/desktop/mixer_library.h"

namespace Game::Desktop {

bool MixerOpenedAtRunTime() { return true; }

std::unique_ptr<MixerLibrary> OpenMixerLibrary(const std::string& fileName, std::string& error) {
    // Kept open for the rest of the process, as a linked library would be: the sound device's
    // thread may still run its code while the process ends.
    void* handle = dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL);
    // dlerror may itself give null, so there is a message of our own to fall back on.
    if (handle == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : fileName + " cannot be opened";
        return nullptr;
    }
    auto library = std::make_unique<MixerLibrary>();
    bool complete = true;
    // Looks up one call and stores it with the member's own type; decltype names a reference here,
    // which the cast must strip. The error keeps the first missing name, though the later lookups
    // still run.
    const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
        if (call == nullptr && complete) {
            complete = false;
            error = fileName + " has no " + name;
        }
    };
    find(library->OpenAudio, "Mix_OpenAudio");
    find(library->AllocateChannels, "Mix_AllocateChannels");
    find(library->CloseAudio, "Mix_CloseAudio");
    find(library->LoadMUS, "Mix_LoadMUS");
    find(library->FreeMusic, "Mix_FreeMusic");
    find(library->PlayMusic, "Mix_PlayMusic");
    find(library->HaltMusic, "Mix_HaltMusic");
    find(library->PlayingMusic, "Mix_PlayingMusic");
    find(library->LoadWAV, "Mix_LoadWAV");
    find(library->FreeChunk, "Mix_FreeChunk");
    find(library->PlayChannel, "Mix_PlayChannel");
    find(library->HaltChannel, "Mix_HaltChannel");
    find(library->Playing, "Mix_Playing");
    // A table with a gap is not handed out, so callers need not test single calls.
    if (!complete) return nullptr;
    return library;
}

}  // namespace Game::Desktop

#include "audio/window_sound.h"

#include "audio/audio.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace QuelLibrary::Audio {

namespace {

void Play(SoundType type) {
    if (Audio* audio = Audio::Instance()) audio->PlaySound(type);
}

}  // namespace

void WindowSound::Awake() {
    // Subscribed for the object's whole life, not only while shown: a window's root is hidden
    // when it starts to open.
    UI::IWindowAnimation& animation = UI::Required(_animation, *this, "WindowSound", "window animation");
    _subscriptions.push_back(animation.Opening.Subscribe([] { Play(SoundType::WindowOpen); }));
    _subscriptions.push_back(animation.Closing.Subscribe([] { Play(SoundType::WindowClose); }));
}

}  // namespace QuelLibrary::Audio

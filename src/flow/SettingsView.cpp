#include "flow/SettingsView.h"

#include "engine/content/Registered.h"
#include "engine/storage/Preferences.h"

namespace fortsack {

void SettingsView::Wake() {
    soundOn = Preferences::GetInt(SoundKey, 1) == 1;
    musicOn = Preferences::GetInt(MusicKey, 1) == 1;
    vibrateOn = Preferences::GetInt(VibrateKey, 0) == 1;
    view = Ref<SettingsView>(*this);
}

bool SettingsView::SoundOn() {
    return view ? view->soundOn : Preferences::GetInt(SoundKey, 1) == 1;
}

bool SettingsView::MusicOn() {
    return view ? view->musicOn : Preferences::GetInt(MusicKey, 1) == 1;
}

bool SettingsView::VibrateOn() {
    return view ? view->vibrateOn : Preferences::GetInt(VibrateKey, 0) == 1;
}

template class Registered<SettingsView>;

} // namespace fortsack

#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// The player's sound, music and vibration switches. Until the settings screen is up the switches are read
/// from the keys that it stores them under.
class SettingsView : public Component {
public:
    static constexpr const char* SoundKey = "sound_On";
    static constexpr const char* MusicKey = "music_On";
    static constexpr const char* VibrateKey = "vibrateOn";

    void Wake() override;

    /// The settings screen of the run, once it has woken.
    static inline Ref<SettingsView> view;

    /// The switch now: the screen's flag when it exists, else the stored one (sound and music are on, and
    /// vibration off, until the player says otherwise).
    static bool SoundOn();
    static bool MusicOn();
    static bool VibrateOn();

    bool soundOn = true;
    bool musicOn = true;
    bool vibrateOn = false;
};

} // namespace fortsack

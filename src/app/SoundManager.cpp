#include "app/SoundManager.h"

#include "engine/content/Registered.h"

namespace fortsack {

// The voice pool and its clip lists belong to the audio service; until it is in the scene no unit has a
// voice, so each of these has nothing to play.
void SoundManager::Step(GuyController&) {}
void SoundManager::Attack(GuyController&) {}
void SoundManager::Charge(GuyController&) {}
void SoundManager::Bounce(GuyController&, float) {}
void SoundManager::Splash(GuyController&) {}
void SoundManager::Grow(GuyController&) {}
void SoundManager::Win(GuyController&) {}
void SoundManager::Dead(GuyController&) {}
void SoundManager::ResetGuy(GuyController&) {}

template class Registered<SoundManager>;

} // namespace fortsack

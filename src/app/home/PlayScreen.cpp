#include "app/home/PlayScreen.h"

#include "app/audio/SoundManager.h"
#include "engine/content/Registered.h"
#include "flow/KvGameManager.h"

namespace fortsack {

void PlayScreen::OnOpening() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMenuMusic();
    if (KvGameManager::instance)
        KvGameManager::isSurvival = false;
}

template class Registered<PlayScreen>;

} // namespace fortsack

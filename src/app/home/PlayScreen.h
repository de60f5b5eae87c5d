#pragma once

#include "framework/ui/UIScreen.h"

namespace fortsack {

/// The home's play tab: brings the classic run to the front, with the menu music.
class PlayScreen : public UIScreen<> {
protected:
    void OnOpening() override;
};

} // namespace fortsack

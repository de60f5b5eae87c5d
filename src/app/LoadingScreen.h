#pragma once

#include "framework/ui/UIScreen.h"

namespace fortsack {

class UiImage;

/// The boot's loading screen, which shows how far loading has come.
class LoadingScreen : public UIScreen<> {
public:
    void Describe(Fields& fields) override;

    /// From 0 to 1.
    void SetProgress(float progress);

private:
    Ref<UiImage> loadingFill;
};

} // namespace fortsack

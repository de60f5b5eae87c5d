/*
 * Binds the fill image by its content name and passes loading progress to it; without an image,
 * progress changes nothing.
 */
#include "app/LoadingScreen.h"

#include "engine/content/Registered.h"
#include "engine/ui/UiImage.h"

namespace fortsack {

void LoadingScreen::Describe(Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("loadingFill", loadingFill);
}

void LoadingScreen::SetProgress(float progress) {
    if (loadingFill)
        loadingFill->SetFillAmount(progress);
}

template class Registered<LoadingScreen>;

} // namespace fortsack

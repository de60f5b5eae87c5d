/*
 * Shows cards made from named templates, one kept for each name, and runs the opener's callback
 * when the button or the back key closes the card.
 */
#include "sdk/publisher/SdkCard.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <map>
#include <string>
#include <utility>

namespace fortsack {

namespace {

std::map<std::string, Ref<SdkCard>, std::less<>>& OpenCards() {
    static std::map<std::string, Ref<SdkCard>, std::less<>> cards;
    return cards;
}

} // namespace

void SdkCard::Describe(Fields& fields) {
    fields.Action("Close", this, &SdkCard::Close);
}

void SdkCard::Update() {
    if (Input::BackPressed())
        Close();
}

void SdkCard::Open(std::string_view templateName, std::function<void()> onClose) {
    // Indexing adds an empty reference for a name not seen before, which leads into the cloning
    // below. Two template names give two cards, each with its own callback.
    Ref<SdkCard>& card = OpenCards()[std::string(templateName)];
    if (!card) {
        Node& view = Content::LoadTemplate(std::string(templateName)).Clone();
        Scenes::KeepAcrossScenes(view);
        card = &view.Get<SdkCard>();
    }
    card->_onClose = std::move(onClose);
    card->GetNode().SetActive(true);
}

void SdkCard::Close() {
    GetNode().SetActive(false);
    // Taken out before it runs: a callback that opens the same card again stores a new one, which
    // clearing the member afterwards would wipe.
    if (std::function<void()> onClose = std::exchange(_onClose, {}))
        onClose();
}

template class Registered<SdkCard>;

} // namespace fortsack

/*
 * Shows one privacy card for the whole process, cloned on the first opening and reused later, and
 * runs the opener's callback as it closes.
 */
#include "sdk/publisher/PrivacyCard.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace fortsack {

namespace {

constexpr const char* CardTemplate = "Sdk/Privacy";

Ref<PrivacyCard>& OpenCard() {
    static Ref<PrivacyCard> card;
    return card;
}

} // namespace

void PrivacyCard::Describe(Fields& fields) {
    fields.Action("Close", this, &PrivacyCard::Close);
}

void PrivacyCard::Open(std::function<void()> onClose) {
    Ref<PrivacyCard>& card = OpenCard();
    if (!card) {
        Node& view = Content::LoadTemplate(CardTemplate).Clone();
        Scenes::KeepAcrossScenes(view);
        card = &view.Get<PrivacyCard>();
    }
    card->_onClose = std::move(onClose);
    card->GetNode().SetActive(true);
}

void PrivacyCard::Close() {
    // Hidden before the callback runs: a callback that opens the card again would otherwise have
    // it hidden straight after.
    GetNode().SetActive(false);
    // Emptied before the call, so a second close runs nothing and a callback set by a reopening
    // isn't wiped.
    if (std::function<void()> onClose = std::exchange(_onClose, {}))
        onClose();
}

template class Registered<PrivacyCard>;

} // namespace fortsack

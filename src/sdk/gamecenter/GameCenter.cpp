/*
 * Answers two bridge methods by name and throws for others. The page it opens is one card, cloned
 * from a template on the first request, then hidden by its button and shown again by later
 * requests. The class must be registered before the bridge can make the object by its name.
 */
#include "sdk/gamecenter/GameCenter.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/bridge/JavaValue.h"

#include <mutex>
#include <string>

namespace fortsack {

namespace {

constexpr const char* CardTemplate = "Sdk/GameCenter";

Ref<Node>& OpenCard() {
    static Ref<Node> card;
    return card;
}

} // namespace

void GameCenter::Install() {
    static std::once_flag once;
    std::call_once(once,
                   [] { JavaClasses::Register(ClassName, [] { return std::make_shared<GameCenter>(); }); });
}

JavaValue GameCenter::Call(std::string_view method, const JavaArgs& /*args*/) {
    if (method == "getInstance")
        return std::monostate{};
    if (method == "jumpLeisureSubject") {
        Ref<Node>& card = OpenCard();
        // Kept across scenes as well as in the static reference, so that a change of scene doesn't
        // take the card away from later requests.
        if (!card) {
            Node& view = Content::LoadTemplate(CardTemplate).Clone();
            Scenes::KeepAcrossScenes(view);
            card = Ref<Node>(view);
        }
        card->SetActive(true);
        return std::monostate{};
    }
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(method));
}

void GameCenterCard::Describe(Fields& fields) {
    fields.Action("Close", this, &GameCenterCard::Close);
}

void GameCenterCard::Close() {
    // Only hides the node; the static reference stays set, so the next request shows this same
    // card.
    GetNode().SetActive(false);
}

template class Registered<GameCenterCard>;

} // namespace fortsack

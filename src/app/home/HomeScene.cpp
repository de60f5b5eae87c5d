/*
 * Keeps one of two backdrop nodes active and the other inactive once either switch has run; both
 * switches are registered as actions by name, and until one runs the nodes stay as the scene holds
 * them.
 */
#include "app/home/HomeScene.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"

namespace fortsack {

void HomeScene::Describe(Fields& fields) {
    fields.Required("homeShowcase", _homeShowcase);
    fields.Required("heroShowcase", _heroShowcase);
    fields.Action("ShowHomeShowcase", this, &HomeScene::ShowHomeShowcase);
    fields.Action("ShowHeroShowcase", this, &HomeScene::ShowHeroShowcase);
}

void HomeScene::ShowHomeShowcase() {
    _homeShowcase->SetActive(true);
    _heroShowcase->SetActive(false);
}

void HomeScene::ShowHeroShowcase() {
    _homeShowcase->SetActive(false);
    _heroShowcase->SetActive(true);
}

template class Registered<HomeScene>;

} // namespace fortsack

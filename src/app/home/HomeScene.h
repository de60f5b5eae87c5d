#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Switches the home backdrop between the army's showcase and the heroes'.
class HomeScene : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowHomeShowcase();
    void ShowHeroShowcase();

private:
    Ref<Node> _homeShowcase;
    Ref<Node> _heroShowcase;
};

} // namespace fortsack

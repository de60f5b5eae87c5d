#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "gameplay/crowd/obstacles/ThrottledSound.h"

namespace fortsack {

class AudioSource;
class BoxCollider;
class Node;

/// A box of the track that kills every good unit entering it, and enemies too when so authored.
class DeathZone : public Component {
public:
    /// A crowd wading in is heard as a few sizzles, not one for each unit.
    static constexpr float BurnCooldown = 0.25f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void TriggerEnter(Collider& other) override;

    /// Whether the node's layer is one of the mask's.
    static bool IsInLayerMask(const Node& node, LayerMask mask);

private:
    Ref<BoxCollider> _trigger;
    bool _alsoKillBadGuys = false;
    Ref<AudioSource> _sound;
    ThrottledSound _burn;
    LayerMask _guyLayer{0};
};

} // namespace fortsack

#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace fortsack {

class MeshRenderer;
class ParticleSystem;

/// A paint-like decal left on the ground where a unit was hit or died, until the level is cleared.
class BloodSplat : public Component {
public:
    static constexpr std::string_view PoolName = "Units/BloodSplat";

    void Describe(Fields& fields) override;
    /// Tints the decal, turns it at random and leaves it with the level's bushes.
    void Splat(Color color);

private:
    Ref<MeshRenderer> _bloodSprite;
};

/// A spray of drops that goes back to its pool once the drops have died out.
class BloodBurst : public Component {
public:
    static constexpr std::string_view PoolName = "Units/BloodBurst";

    void Describe(Fields& fields) override;
    void WhenDisabled() override;
    void Burst(Color color);
    bool IsLive() const { return _isLive; }

private:
    Routine ReturnWhenDone();
    void GoBack();

    std::vector<Ref<ParticleSystem>> _bloodFX;
    bool _isLive = false;
};

} // namespace fortsack

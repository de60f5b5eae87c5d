#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class AudioSource;
class BattleZone;
class Coin;
class Collider;
class ParticleSystem;
class WorldText;

/// The fort's drawbridge: raised while the final zone holds, it drops with a bounce once the zone is
/// conquered, and its barriers open a moment into the drop.
class BattleZoneBridge : public Component {
public:
    /// The barriers open this long after the bridge starts to drop.
    static constexpr float OpenAfterSeconds = 0.2f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Raises the bridge and closes the way.
    void ResetBridge();
    /// Starts the drop.
    void LowerBridge();
    bool Lowering() const { return _lowering; }

private:
    std::vector<Ref<Collider>> _barriers;
    float _startingDegrees = 0;
    float _targetDegrees = 90;
    float _lowerSeconds = 1;
    Ref<AudioSource> audioSource;

    Quat _startingRot;
    Quat _targetRot;
    bool _lowering = false;
    float _timePassed = 0;
};

/// The fort's count of the enemies still standing: it pops at every change and turns into the cleared sign
/// when the last one falls.
class BattleZoneUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

private:
    void ZoneInit();

    float _animationMaxScale = 1.4f;
    float _animSeconds = 0.4f;
    Ref<BattleZone> _battleZone;
    Ref<WorldText> _remaining;
    Ref<Node> _zoneCleared;
    int _previousRemaining = 0;
    Vec3 _startAnimation{1};
    Vec3 _targetAnimation{1};
    float _timePassed = 0;
};

/// Plays the fort's celebration when its zone is conquered.
class BattleZoneTriggerEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

private:
    std::vector<Ref<ParticleSystem>> _onZoneConquered;
    Ref<BattleZone> _zone;
};

/// Gems laid out in a zone that starts without enemies, as a reward for simply arriving.
class BonusEnding : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void ZoneInit();

    Ref<BattleZone> _zone;
    std::vector<Ref<Coin>> _coins;
};

} // namespace fortsack

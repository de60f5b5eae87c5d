#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

#include <memory>
#include <vector>

namespace fortsack {

class AudioSource;
class BattleZone;
class GrowthEffectorTheme;
class Collider;
class MeshRenderer;
class Node;
class Trigger2DListener;
class WorldText;

/// A step of the staircase: the highest one our soldiers touch decides the level's coin reward. It shows the
/// reward it gives, and blinks when first touched.
class CoinMultiplier : public Component, public IInitializable {
public:
    /// The blink of a staircase step.
    static constexpr float StaircaseFlashSpeed = 16;
    static constexpr float StaircaseFlashSeconds = 1.1f;
    /// How fast the colours run up a staircase when they cycle.
    static constexpr float StaircaseCycleSpeed = 8;
    /// The steps of a standard staircase, whose colours the cycle runs through.
    static constexpr int StaircaseSteps = 5;
    /// How long a staircase step's number takes to come up once the fort in front of it has fallen.
    static constexpr float LabelRevealSeconds = 0.4f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void Init() override;

    /// Makes the step a staircase step of that colour, with the floor's renderers that follow it and the
    /// theme whose colours run up the stairs when they cycle.
    void SetColoredStepList(const Color& color, std::vector<Ref<MeshRenderer>> renderers,
                            std::shared_ptr<GrowthEffectorTheme> theme);
    /// The reward factor of a step's multiplier; other multipliers keep the authored factor.
    static float BalancingFactor(int multiplier, float authored);

    bool Unlocked() const { return _unlocked; }
    int Multiplier() const { return _multiplier; }
    /// What touching the step pays outside the cohort that multiplies the coins instead.
    float newBalancingMultiplyer = 1;
    bool staircase = false;
    Color flashLightColor = Color::Hex(0xFFFFFF);

private:
    void Touched(Collider& collider);
    void SetBackground(const Color& color);
    void CycleColours();
    void RevealLabel();
    int Reward() const;

    Color _lockedColor = Color::Hex(0x9A9A9A);
    Color _unlockedColor = Color::Hex(0xFFD23F);
    float _toUnlockedSeconds = 0.5f;
    float _flashSpeed = 10;
    int _multiplier = 1;
    Ref<WorldText> _multiplierUI;
    Ref<Trigger2DListener> _trigger;
    std::vector<Ref<MeshRenderer>> _background;
    Ref<Node> LeftGem;
    Ref<Node> RightGem;
    Ref<AudioSource> audioSource;
    std::vector<Ref<MeshRenderer>> _coloredStepList;
    std::shared_ptr<GrowthEffectorTheme> _theme;
    /// The battle zone whose fort stands in front of the staircase, if the step is part of one.
    Ref<BattleZone> _zone;
    int _flashCycle = 0;
    int _lastCycle = -1;
    bool _unlocked = false;
    float _timePassed = 0;
};

} // namespace fortsack

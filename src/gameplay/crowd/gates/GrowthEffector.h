#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "gameplay/crowd/gates/GrowthEffectorTheme.h"
#include "gameplay/level/IInitializable.h"

#include <vector>

namespace fortsack {

class AGrowthEffectorBehaviour;
class Collider;
class GrowthMultiplier;
class GrowthSubtractor;
class MeshRenderer;
class Node;
class Trigger2DListener;

/// A gate across the track that multiplies the good units passing it or thins them out. Its number may
/// cycle until the first unit touches it, or stay hidden until then for the mystery group.
class GrowthEffector : public Component, public IInitializable {
public:
    /// The length of the white flash when a unit is affected, in seconds.
    static constexpr float flashDuration = 0.1f;
    /// How much darker than its resting colour a flash ends.
    static constexpr float FlashDarkening = 0.05f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void WhenDestroyed() override;

    /// Shows the behaviour of the operation with the gate's number.
    void Init() override;

    GrowthOperation Operation() const { return _operation; }
    int Value() const { return _value; }
    AGrowthEffectorBehaviour* CurrentBehaviour() const { return _currentBehaviour.Get(); }
    /// The colour the gate rests at.
    const Color& SourceColor() const { return sourceColor; }

    bool mysteryBox = false;
    bool random = false;

private:
    void RandomValue();
    void OnTouch(Collider& collider);
    bool HidesNumber() const;

    GrowthOperation _operation = GrowthOperation::Multiply;
    int _value = 2;
    float _triggerAreaWidth = 1;
    Ref<Trigger2DListener> _trigger;
    Ref<GrowthMultiplier> _multiplier;
    Ref<GrowthSubtractor> _subtractor;
    std::vector<Ref<Node>> _scalables;
    Ref<MeshRenderer> backgroundSprite;

    Ref<AGrowthEffectorBehaviour> _currentBehaviour;
    bool flashBackground = false;
    float startFlashTime = 0;
    Color sourceColor;
    Color destColor;
    int randomIndex = 0;
};

} // namespace fortsack

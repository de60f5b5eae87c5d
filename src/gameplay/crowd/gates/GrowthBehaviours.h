#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeRef.h"
#include "gameplay/crowd/gates/GrowthEffectorTheme.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class GuyController;
class MeshRenderer;
class WorldText;

/// What a gate does to a unit that passes it, and how it shows its number. A gate holds one of each kind
/// and shows the one that matches its operation.
class AGrowthEffectorBehaviour : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the number and readies the behaviour for a new run of units.
    void Init(int value);
    int Value() const { return _value; }
    /// Stores the number, never below 0, and writes it with the prefix into every label.
    void SetValue(int value);
    const GrowthEffectorTheme& Theme() const;

    /// Answers whether the unit was affected.
    virtual bool OnGuyInteraction(GuyController& guy) = 0;

protected:
    virtual void OnInit() = 0;
    void Tint(const std::vector<Ref<MeshRenderer>>& renderers, Color color) const;

private:
    std::vector<Ref<WorldText>> _valueText;
    std::string _valuePrefix;
    std::shared_ptr<GrowthEffectorTheme> _theme;
    int _value = 0;
};

/// Turns each good unit that passes into `Value` units: it and `Value` − 1 copies.
class GrowthMultiplier : public AGrowthEffectorBehaviour {
public:
    /// A unit closer than this to where it came into play is not multiplied, so copies made by a gate or a
    /// pickup just before it can't multiply again at once.
    static constexpr float MinDistanceFromBirth = 2;

    void Describe(Fields& fields) override;
    bool OnGuyInteraction(GuyController& guy) override;
    /// Whether this gate has handled that life of the unit since its last `Init`.
    bool HasMultiplied(const GuyController& guy) const;

    /// The gate's checkpoint call has been made.
    bool guyDidEnter = false;

protected:
    void OnInit() override;

private:
    /// Points drawn for a copy before it takes the place of the soldier who crossed.
    static constexpr int FitDraws = 8;

    /// Where a copy of the crossing unit comes into play: in the disc on the gate's line where he crossed,
    /// and where a body of his fits.
    Vec3 CopyPosition(const GuyController& original) const;

    float _spawnAreaRadius = 0.2f;
    std::vector<Ref<MeshRenderer>> _backgrounds;
    // Lives, not units: a pooled unit that comes back later is someone new to this gate.
    std::vector<LifeRef<GuyController>> _multipliedGuys;
};

/// Kills passing good units while its number lasts: a gate showing N removes N − 1 and then vanishes.
class GrowthSubtractor : public AGrowthEffectorBehaviour {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    bool OnGuyInteraction(GuyController& guy) override;

protected:
    void OnInit() override;

private:
    static constexpr Vec3 PulseGrowth{0.15f, 0, 0.15f};

    std::vector<Ref<Node>> _toogleable;
    float _animationTime = 0;
    Vec3 _startScale{1};
    Vec3 _endScale{1};
    float _duration = 0.05f;
    bool _animating = false;
    int _startValue = 0;
    std::vector<Ref<MeshRenderer>> _backgrounds;
};

} // namespace fortsack

#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

/// How one kind of shake feels. Authored; the defaults are those of a new asset.
class ShakerPreset : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Trauma that one shake adds, from 0 to 1.
    float Stress() const { return _stress; }
    /// The largest local offset on each axis.
    Vec3 MaximumTranslationShake() const { return _maximumTranslationShake; }
    /// The largest local turn about each axis, in degrees.
    Vec3 MaximumAngularShake() const { return _maximumAngularShake; }
    /// How fast the noise runs, in noise units a second.
    float Frequency() const { return _frequency; }
    /// The shake is the trauma raised to this.
    float TraumaExponent() const { return _traumaExponent; }
    /// Trauma lost per second of game time.
    float RecoverySpeed() const { return _recoverySpeed; }
    /// The trauma never recovers.
    bool IsEndless() const { return _endless; }

private:
    float _stress = 0;
    Vec3 _maximumTranslationShake{1, 1, 1};
    Vec3 _maximumAngularShake{15, 15, 15};
    float _frequency = 25;
    float _traumaExponent = 1;
    float _recoverySpeed = 1;
    bool _endless = false;
};

/// Shakes its node by smooth noise, as strongly as its trauma; the trauma recovers over time. Once it has a
/// preset it owns the node's local position and rotation.
class Shaker : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Makes the preset current and adds its stress to the trauma, after clearing it with `resetTrauma`.
    void Shake(std::shared_ptr<const ShakerPreset> shakerPreset, bool resetTrauma);
    /// The same with the current preset.
    void Shake(bool resetTrauma);

    float Trauma() const { return _trauma; }

private:
    std::shared_ptr<const ShakerPreset> _preset;
    float _trauma = 0;
    float _seed = 0;
};

/// Shakes a shaker each time its node is enabled, with the trauma cleared first.
class ShakeOnEnable : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    std::shared_ptr<ShakerPreset> preset;
    /// Found in the loaded scenes when not set.
    Ref<Shaker> shaker;
};

/// Smooth two-dimensional gradient noise, from 0 to 1.
float Perlin2D(float x, float y);

} // namespace fortsack

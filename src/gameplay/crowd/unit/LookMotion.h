#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace fortsack {

class GuyAnimator;
class GuyController;

/// On lower qualities the parts of a look apply only about this share of their unit's animation events.
float QualityUpdateRate();
/// Whether to skip this animation event at that rate.
bool SkipsEvent(float rate);

/// Which way a standing unit faces.
BOOST_DEFINE_ENUM_CLASS(RestDirection, Up, Down)

/// Makes the look hop while its unit runs and turns it to face where it goes. It follows the animation
/// clock of whichever unit wears the look now.
class RotateGuy : public Component {
public:
    void Describe(Fields& fields) override;
    void Bind(GuyController& guy);
    /// Follows the clock of a figure that is no unit.
    void Bind(GuyAnimator& animator);

private:
    void BindAnimator(GuyAnimator* animator, GuyController* guy);
    void Animate(float time);
    void Hop(float time);
    void Face();
    void TurnTowards(float degrees, float maxDegreesPerSecond);

    float _hopHeight = 0.3f;
    float _maxRotDegreesPerSecond = 720;
    RestDirection _restDir = RestDirection::Up;
    Ref<GuyAnimator> _guyAnimator;
    Ref<GuyController> _guy;
    float _hopDuration = 0.2f;
    float _qualityUpdateRate = 1;
    bool _tooMany = false;
};

/// Sways a part of the look (an arm, a weapon) in step with its unit's run; without a unit, it sways by
/// itself once a second.
class Oscillator : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void Bind(GuyController& guy);
    /// Follows the clock of a figure that is no unit.
    void Bind(GuyAnimator& animator);

private:
    void BindAnimator(GuyAnimator* animator);
    void Animate(float time);

    float _angle = 20;
    Vec3 _axis{1, 0, 0};
    float sinAngle = 0;
    Ref<GuyAnimator> _guy;
    float _duration = 1;
    float _qualityUpdateRate = 1;
    bool _ownSway = false;
};

/// Raises an archer's bow while it aims and snaps it back when it shoots.
class ArcherAnim : public Component {
public:
    void Describe(Fields& fields) override;
    void Bind(GuyController& guy);
    void Aim();
    void Shoot();

    /// The bow's angle, in degrees.
    float angle = 0;
    /// An aim is pending for after the shot.
    bool aim = false;
    bool shooting = false;

private:
    void Animate(float time);
    Routine AimRoutine();
    Routine ShootRoutine();

    Vec3 _axis{1, 0, 0};
    Ref<GuyAnimator> _guyAnim;
    Ref<GuyController> _guy;
    float _qualityUpdateRate = 1;
};

} // namespace fortsack

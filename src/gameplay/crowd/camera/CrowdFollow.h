#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

#include <span>
#include <vector>

namespace fortsack {

class Fog;
class GuyController;
class LevelManager;
class Node;
class TouchManager;

/// The views of the run camera.
BOOST_DEFINE_ENUM_CLASS(CameraState, Normal, PyramidEnding, Low)

/// The run camera: it climbs the track with the crowd, towards a height worked out each frame from the good
/// units, held back before every battle the crowd hasn't won and before the end of the level. After the
/// final battle it tilts down onto the pyramid.
class CrowdFollow : public Component {
public:
    /// A battle zone as the camera sees it: where it lies along the track and whether it has been won.
    struct ZoneMark {
        float y = 0;
        bool conquered = false;
    };

    /// The rear of the crowd counts as never more than this far behind its front.
    static constexpr float MaxSpread = 11;
    /// Units below this height, where the crowd starts, don't count as its rear.
    static constexpr float RearFloor = -2;
    /// The pyramid view's offsets from the target height and the front unit's height, and its pitch.
    static constexpr float PyramidBack = 10;
    static constexpr float PyramidAbove = 7;
    static constexpr float PyramidPitch = -52;
    /// The pyramid view holds the staircase and its labels across a view of this width over height; a
    /// narrower view pulls back as much as it is narrower.
    static constexpr float PyramidFramedAspect = 0.6f;

    static inline Ref<CrowdFollow> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void LateUpdate() override;
    void WhenDestroyed() override;

    /// Resets the view for a new level.
    void Init();
    /// Switches to the pyramid view; the final zone calls it when it is won.
    void StartPyramidEnding();
    /// Works out where the camera aims along the track from the good units and the zones, in list order
    /// (the last is the final one). Keeps the last height when there is no good unit.
    float ComputeTargetHeight(std::span<const Ref<GuyController>> goodGuys, std::span<const ZoneMark> zones,
                              bool hasLevel);

    CameraState state = CameraState::Normal;
    Ref<GuyController> frontGuy;
    Vec3 targetPos{0};
    float y_check = 0;
    float camY = 0;
    float runnerContainerPosZ = -8;
    float runnerContainerRotX = -50;
    float runnerContainerDistance = -8;
    Color runnerCamBgColor{1, 1, 1, 1};
    float runnerCamFarClipPlane = 50;
    float fogDensity = 0.04f;
    /// The final battle has started: the camera then leans towards the front of the crowd.
    bool finalBattleStarted = false;
    /// Screen point of the last released touch; zero until the first one.
    Vec2 lastTouchPos{0};
    /// Its point on the sand's surface.
    Vec3 lastTouchWorldPos{0};
    /// Set by the final zone; the camera never aims past it.
    Ref<Node> _endLevelMarker;

private:
    std::vector<ZoneMark> LevelZones() const;
    void Follow(float smoothTime);
    void FollowPyramid(float smoothTime);

    Ref<TouchManager> _input;
    float _touchDownSmoothTime = 1.5f;
    float _touchUpSmoothTime = 0.5f;
    float _touchUpTimeDelay = 0.5f;
    float _maxSpeed = 20;
    float _distance = -6;
    float _battleZoneYOffset = -3;
    float _finalBattleZoneYOffset = -5;
    Ref<LevelManager> _levelManager;
    Ref<Fog> _fog;

    float _velocity = 0;
    float _velocityZ = 0;
    float _velocityRot = 0;
    float _maxY = 0;
    float _lowestY = 0;
    bool _isDown = false;
    Vec3 _startingPos{0};
    Quat _startingRot{1, 0, 0, 0};
    float _transitionTimePassed = 0;
    float _startingDistance = 0;
};

} // namespace fortsack

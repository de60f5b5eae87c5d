/*
 * Steers the run camera by working out one height to aim at, `camY`, and easing towards it after
 * the frame's updates. `ComputeTargetHeight` derives it from the crowd's front and rear and holds
 * it back at zones that still stand. `LateUpdate` picks the smoothing time from the touch state,
 * then `Follow` or `FollowPyramid` by camera state. The velocities live between frames, since
 * `SmoothDamp` continues from them, and `Init` clears them for a new level.
 */
#include "gameplay/crowd/camera/CrowdFollow.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "flow/AdminSettingsView.h"
#include "flow/KvGameManager.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/camera/SmoothDamp.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/input/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fortsack {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
// Before the final battle the camera aims half-way between the crowd's front and rear; once it has started,
// four fifths of the way to the front.
constexpr float FrontShare = 0.5f;
constexpr float FinalBattleFrontShare = 0.8f;
// The pitch eases three times as fast as the camera moves.
constexpr float PitchSpeedFactor = 3;

/// A pitch read from the rotation, as a signed angle.
float SignedPitch(const Quat& rotation) {
    // A pitch of 350 becomes -10, so that easing towards a nearby angle doesn't go the long way
    // round.
    float pitch = EulerAngles(rotation).x;
    if (pitch > 270)
        pitch -= 360;
    return pitch;
}

} // namespace

void CrowdFollow::Describe(Fields& fields) {
    fields("input", _input);
    fields("touchDownSmoothTime", _touchDownSmoothTime);
    fields("touchUpSmoothTime", _touchUpSmoothTime);
    fields("touchUpTimeDelay", _touchUpTimeDelay);
    fields("maxSpeed", _maxSpeed);
    fields("distance", _distance);
    fields("battleZoneYOffset", _battleZoneYOffset);
    fields("finalBattleZoneYOffset", _finalBattleZoneYOffset);
    fields("levelManager", _levelManager);
    fields("fog", _fog);
    fields("runnerContainerPosZ", runnerContainerPosZ);
    fields("runnerContainerRotX", runnerContainerRotX);
    fields("runnerContainerDistance", runnerContainerDistance);
    fields("runnerCamBgColor", runnerCamBgColor);
    fields("runnerCamFarClipPlane", runnerCamFarClipPlane);
    fields("fogDensity", fogDensity);
}

void CrowdFollow::Wake() {
    instance = this;
    if (!_input)
        return;
    // Removing before adding keeps a second `Wake` from registering the handlers twice.
    _input->OnTouchDown.Remove(this);
    _input->OnTouchDown.Add(this, [this] { _isDown = true; });
    _input->OnTouchUp.Remove(this);
    _input->OnTouchUp.Add(this, [this] {
        _isDown = false;
        // Restarts the delay during which `LateUpdate` still uses the touch-down time.
        _transitionTimePassed = 0;
    });
}

// The handlers capture `this`, so they must not stay with the input after this component is gone.
void CrowdFollow::WhenDestroyed() {
    if (_input) {
        _input->OnTouchDown.Remove(this);
        _input->OnTouchUp.Remove(this);
    }
}

// Records the pose that `Init` goes back to, so it has to run before the first `Init`.
void CrowdFollow::Start() {
    _startingPos = GetNode().Position();
    _startingRot = GetNode().Rotation();
    _startingDistance = _distance;
}

void CrowdFollow::Init() {
    // Another state may have changed rotation, distance and fog, so these are put back before the
    // admin setting below is applied afresh.
    if (state != CameraState::Normal) {
        state = CameraState::Normal;
        GetNode().SetPosition(_startingPos);
        GetNode().SetRotation(_startingRot);
        _distance = _startingDistance;
        if (_fog)
            _fog->SetEnabled(false);
    }
    _maxY = _lowestY = -Infinity;
    GetNode().SetPosition(_startingPos);
    // Leftover speed from the last level would make the camera drift away from its starting place.
    _velocity = _velocityZ = _velocityRot = 0;
    AdminSettingsView* admin = AdminSettingsView::view;
    if (!admin || !admin->cameraAngleButton.changed)
        return;
    state = CameraState::Low;
    GetNode().SetPosition({_startingPos.x, _startingPos.y, runnerContainerPosZ});
    // Only the pitch is replaced; the other two angles are kept.
    Vec3 angles = EulerAngles(GetNode().Rotation());
    angles.x = runnerContainerRotX;
    GetNode().SetRotation(Euler(angles));
    _distance = runnerContainerDistance;
    if (Camera* camera = Camera::Main()) {
        camera->clearColor = runnerCamBgColor;
        camera->farPlane = runnerCamFarClipPlane;
    }
    if (_fog) {
        _fog->color = runnerCamBgColor;
        _fog->density = fogDensity;
        _fog->SetEnabled(true);
    }
}

// Only switches the state; the next `LateUpdate` starts the move from wherever the camera is.
void CrowdFollow::StartPyramidEnding() {
    targetPos = GetNode().Position();
    state = CameraState::PyramidEnding;
}

// The marks keep the level's order, which matters because the last one is treated as the final
// zone. Without a level manager the list is empty.
std::vector<CrowdFollow::ZoneMark> CrowdFollow::LevelZones() const {
    std::vector<ZoneMark> zones;
    if (!_levelManager)
        return zones;
    for (const Ref<BattleZone>& zone : _levelManager->BattleZones())
        if (zone)
            zones.push_back({zone->GetNode().Position().y, zone->Conquered()});
    return zones;
}

float CrowdFollow::ComputeTargetHeight(std::span<const Ref<GuyController>> goodGuys,
                                       std::span<const ZoneMark> zones, bool hasLevel) {
    _maxY = -Infinity;
    _lowestY = Infinity;
    frontGuy = nullptr;
    for (const Ref<GuyController>& guy : goodGuys) {
        if (!guy)
            continue;
        const float y = guy->GetNode().Position().y;
        // `frontGuy` is also what `FollowPyramid` takes its depth from. On a tie the first in the
        // list stays in front.
        if (y > _maxY) {
            frontGuy = guy;
            _maxY = y;
        }
        // Units at or below `RearFloor` don't count as the rear, so they can't hold the aim back.
        if (y < _lowestY && y > RearFloor)
            _lowestY = y;
    }
    if (_maxY == -Infinity) {
        // Nobody to follow: the camera keeps aiming where it did.
        y_check = _maxY;
        return camY;
    }
    // With nobody past the start line the front is also the rear.
    if (_lowestY == Infinity)
        _lowestY = _maxY;

    // As long as `lastTouchPos.y` is 0 the aim is the front itself, without any blending.
    if (lastTouchPos.y != 0) {
        // A straggler counts as at most `MaxSpread` behind the front, however far back it is.
        _lowestY = std::max(_lowestY, _maxY - MaxSpread);
        if (zones.empty()) {
            y_check = camY = _maxY;
            return camY;
        }
        if (!zones.back().conquered) {
            const float front = finalBattleStarted ? FinalBattleFrontShare : FrontShare;
            // With the front at 20 and the rear at 10, the aim is 15 before the final battle and
            // 18 once it has started.
            _maxY = front * _maxY + (1 - front) * _lowestY;
        }
    }
    // Each unconquered zone caps the aim and the lowest cap wins. A zone at 50 with an offset of
    // -5 holds it at 45 until it is conquered.
    if (hasLevel)
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (!zones[i].conquered) {
                const float offset = i + 1 == zones.size() ? _finalBattleZoneYOffset : _battleZoneYOffset;
                _maxY = std::min(_maxY, zones[i].y + offset);
            }
    // This cap doesn't depend on conquest, so the aim stays at or below the end marker after the
    // battle too.
    if (hasLevel && _endLevelMarker)
        _maxY = std::min(_maxY, _endLevelMarker->Position().y);
    y_check = _maxY;
    // An infinite aim would spoil the camera's position through the smoothing, so the last finite
    // one is kept.
    if (std::isfinite(_maxY))
        camY = _maxY;
    return camY;
}

void CrowdFollow::LateUpdate() {
    if (KvGameManager* game = KvGameManager::instance; game && game->state != GameState::game)
        return;
    _transitionTimePassed += Time::Delta();
    // The touch-down time also covers the first `_touchUpTimeDelay` seconds after release, so a
    // short lift of the finger doesn't change the camera's pace.
    const float smoothTime =
        _isDown || _transitionTimePassed < _touchUpTimeDelay ? _touchDownSmoothTime : _touchUpSmoothTime;
    if (state == CameraState::Normal)
        Follow(smoothTime);
    else if (state == CameraState::PyramidEnding)
        FollowPyramid(smoothTime);
}

void CrowdFollow::Follow(float smoothTime) {
    LevelManager* level = LevelManager::instance;
    const std::vector<ZoneMark> zones = LevelZones();
    if (level)
        ComputeTargetHeight(level->goodGuys, zones, _levelManager);
    // `SmoothDamp` feeds the velocity back in at each call, so one that is not finite would never
    // recover by itself.
    if (!std::isfinite(_velocity))
        _velocity = 0;
    Vec3 position = GetNode().Position();
    position.y = SmoothDamp(position.y, camY + _distance, _velocity, smoothTime, _maxSpeed, Time::Delta());
    GetNode().SetPosition(position);
}

void CrowdFollow::FollowPyramid(float smoothTime) {
    LevelManager* level = LevelManager::instance;
    const std::vector<ZoneMark> zones = LevelZones();
    if (level)
        ComputeTargetHeight(level->goodGuys, zones, _levelManager);
    // With nobody to frame, the camera stays where it is.
    if (!frontGuy)
        return;
    const float delta = Time::Delta();
    const Camera* camera = GetNode().FindInChildren<Camera>();
    const float aspect = camera ? camera->Aspect() : PyramidFramedAspect;
    // A narrower screen moves the camera farther off to fit the same width: half the framed aspect
    // gives 2. A wider one gives 1, never closer.
    const float pullBack = aspect > 0 ? std::max(1.0f, PyramidFramedAspect / aspect) : 1;
    Vec3 position = GetNode().Position();
    position.y =
        SmoothDamp(position.y, camY - PyramidBack * pullBack, _velocity, smoothTime, _maxSpeed, delta);
    position.z = SmoothDamp(position.z, frontGuy->GetNode().Position().z - PyramidAbove * pullBack,
                            _velocityZ, smoothTime, _maxSpeed, delta);
    GetNode().SetPosition(position);
    const float pitch = SignedPitch(GetNode().Rotation());
    // The pitch is only ever eased down to `PyramidPitch`; a camera already at or below it keeps
    // its angle.
    if (pitch > PyramidPitch) {
        Vec3 angles = EulerAngles(GetNode().Rotation());
        angles.x =
            SmoothDamp(pitch, PyramidPitch, _velocityRot, smoothTime, PitchSpeedFactor * _maxSpeed, delta);
        GetNode().SetRotation(Euler(angles));
    }
}

template class Registered<CrowdFollow>;

} // namespace fortsack

#include "gameplay/level/tutorial/TutorialStep.h"

#include "commons/math/KvMath.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"

#include <algorithm>
#include <cmath>

namespace fortsack {

template class Registered<TutorialStep>;

void TutorialStep::Describe(Fields& fields) {
    fields.Required("endTransform", endTransform);
    fields("radius", radius);
    fields("curve", curve);
    fields("pointPrefab", pointPrefab);
}

void TutorialStep::Update() {
    if (progressIndex < static_cast<int>(posList.size()))
        startPos = posList[static_cast<std::size_t>(progressIndex)];
}

void TutorialStep::Init() {
    progressIndex = 0;
    const Vec3 start = GetNode().Position();
    const Vec3 delta = endTransform->Position() - start;
    const int spans = static_cast<int>(std::ceil(Length(delta) * PointsPerUnit));
    posList.clear();
    for (int i = 0; i < spans; ++i)
        posList.push_back(start + delta * (static_cast<float>(i) / static_cast<float>(spans)));
    posList.push_back(start + delta);
    startPos = posList.front();
    endPos = posList.back();

    // Turning the step along the path lines the capsule's ends up with it; the end stays where it was put.
    GetNode().SetLocalRotation(AngleAxis(KvMath::GetAngle(delta.x, delta.y, false), {0, 0, 1}));
    endTransform->SetPosition(endPos);
    PlaceMarkers();
}

void TutorialStep::PlaceMarkers() {
    // A step that starts again keeps the outline it already shows.
    if (_markersPlaced || !pointPrefab || !curve)
        return;
    _markersPlaced = true;
    const Vec3 endLocal = endTransform->LocalPosition();
    constexpr float StepDegrees = 180.0f / MarkersPerEnd;
    for (int i = 0; i < 2 * MarkersPerEnd; ++i) {
        const float angle = Radians(StepDegrees * static_cast<float>(i));
        const Vec3 offset{-std::sin(angle) * radius, -std::cos(angle) * radius, 0};
        Node& marker = pointPrefab.Instantiate(curve.Get());
        marker.SetLocalPosition(i < MarkersPerEnd ? offset : endLocal + offset);
    }
}

TutorialTouch TutorialStep::HandleTouch(Vec3 touch, TouchPhase phase) {
    TutorialTouch result;
    const int count = static_cast<int>(posList.size());
    // A finished step has no point left to reach; it measures from its end.
    const float reach =
        count ? Length(touch - posList[static_cast<std::size_t>(std::min(progressIndex, count - 1))]) : 0;
    if (count && reach <= StartReach && phase == TouchPhase::Began && progressIndex == 0) {
        if (KvGameManager* run = KvGameManager::instance)
            run->PausePhysics();
        result.digs = true;
        result.digPosition = posList.front();
        ++progressIndex;
        result.completed = progressIndex >= count;
    } else if (!count || progressIndex == 0 || Length(touch - prevPos) <= StillDistance ||
               progressIndex >= count) {
        // Not started, holding still, or past the end: the finger digs nothing here.
        result.digPosition = touch;
    } else {
        result.digs = true;
        result.digPosition = Advance(reach);
        result.completed = progressIndex >= count;
        Log::Info("stepCompleted:{} progressIndex:{} postList:{}", result.completed, progressIndex, count);
    }
    prevPos = touch;
    return result;
}

Vec3 TutorialStep::Advance(float reach) {
    const int last = static_cast<int>(posList.size()) - 1;
    const Vec3 dig = posList[static_cast<std::size_t>(progressIndex)];
    ++progressIndex;
    if (progressIndex > last)
        return dig;
    float nearest = Length(posList[static_cast<std::size_t>(progressIndex)] - dig);
    // A finger that ran ahead of the last point pulls the progress with it, one spacing at a time.
    while (nearest <= reach) {
        if (progressIndex == last)
            break;
        ++progressIndex;
        const float next = Length(posList[static_cast<std::size_t>(progressIndex)] - dig);
        if (next > nearest)
            break;
        nearest = next;
    }
    return dig;
}

void TutorialStep::Hide() {
    GetNode().SetActive(false);
}

} // namespace fortsack

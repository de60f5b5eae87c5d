#pragma once

#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

/// What a step made of one touch.
struct TutorialTouch {
    /// Whether the touch digs, at `digPosition`.
    bool digs = false;
    /// Where it digs; the touch's own position when it doesn't.
    Vec3 digPosition{0};
    /// The finger has reached the path's end.
    bool completed = false;
};

/// One stroke of the tutorial: a straight path in the sand, from this node to `endTransform`, shown as a
/// dotted capsule that the finger traces. While the finger follows, digging snaps to the path's points.
class TutorialStep : public Component {
public:
    /// Points along the path lie this many to a unit.
    static constexpr float PointsPerUnit = 4;
    /// A first touch this close to the path's start (world units) starts the step.
    static constexpr float StartReach = 2;
    /// A finger that moved this little since the last frame is holding still.
    static constexpr float StillDistance = 0.05f;
    /// The capsule's outline has this many markers round each end.
    static constexpr int MarkersPerEnd = 10;

    void Describe(Fields& fields) override;
    void Update() override;

    /// Lays the path's points out from here to the end transform, turns the step along the path, and puts
    /// the capsule's markers under `curve`.
    void Init();
    /// Follows one began or moved touch at world position `touch`.
    TutorialTouch HandleTouch(Vec3 touch, TouchPhase phase);
    /// Takes the step's path off the sand.
    void Hide();

    /// The point the hand's swipe starts from: the finger's progress along the path.
    Vec3 StartPos() const { return startPos; }
    Vec3 EndPos() const { return endPos; }
    const std::vector<Vec3>& Points() const { return posList; }
    int ProgressIndex() const { return progressIndex; }

private:
    Ref<Node> endTransform;
    /// The capsule's radius, in world units.
    float radius = 0.6f;
    Vec3 startPos{0};
    Vec3 endPos{0};
    int progressIndex = 0;
    Ref<Node> curve;
    Template pointPrefab;
    Vec3 prevPos{0};
    std::vector<Vec3> posList;
    bool _markersPlaced = false;

    void PlaceMarkers();
    /// Moves the dig point along the path as far as the finger, at distance `reach` from the last point,
    /// has come.
    Vec3 Advance(float reach);
};

} // namespace fortsack

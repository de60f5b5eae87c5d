/*
 * Turns finger touches into cuts in the sand cells and passes on what the cuts lead to: grass
 * mission progress, haptic pulses and the last touch position. Update hands touches to
 * ProcessTouch, which projects them onto the sand plane and calls CutRoundedLine; that method
 * finds cells with a circle cast, builds one cutter and lets CutHole subtract it. CutBoxHoleAt
 * joins the same path at CutHole. CutHole adds removed area to cuttedArea, which CutRoundedLine
 * zeroes first and returns at the end. Cutters are in whole path units, measured from the
 * terrain's position.
 */
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include "app/feedback/HapticManager.h"
#include "commons/utilities/CameraExtensions.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/LayerNumber.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/level/PowerManager.h"
#include "gameplay/level/input/TouchUtility.h"
#include "gameplay/level/sand/ClippableTerrain.h"
#include "gameplay/level/sand/DiggableSand.h"
#include "gameplay/level/sand/Poly.h"
#include "gameplay/level/tutorial/TutorialManager.h"

#include <cmath>
#include <numbers>

namespace fortsack {

template class Registered<RuntimeCircleClipper>;

namespace {

/// Removed area (world units²) below which a cut counts as having touched nothing.
constexpr float TraceArea = 0.005f;
/// Removed area (world units²) that makes one step of the grass mission.
constexpr float GrassMissionStep = 0.4f;
/// Removed area (world units²) that the finger feels.
constexpr float HapticArea = 0.01f;

/// The area of an outline with its holes, in path units², exact for integer corners.
double AreaWithHoles(const ClipperLib::Path& outline, const ClipperLib::Paths& holes) {
    double area = ClipperLib::Area(outline);
    // Holes that come out of Clipper wind the opposite way to their outline, so their signed area
    // is negative and adding it subtracts: an outline of 10000 with a hole of -100 gives 9900.
    for (const ClipperLib::Path& hole : holes)
        area += ClipperLib::Area(hole);
    return area;
}

QueryFilter GrassOnly() {
    QueryFilter filter;
    filter.layers = LayerMask::Of(LayerNumber::Grass);
    filter.triggers = false;
    return filter;
}

} // namespace

void RuntimeCircleClipper::Describe(Fields& fields) {
    fields("diameter", diameter);
    fields("touchMoveDistance", touchMoveDistance);
}

// The radius is derived from the diameter once, here (1.2 gives 0.6), so a diameter changed later
// does not reach the finger's cuts.
void RuntimeCircleClipper::Wake() {
    instance = this;
    _mainCamera = Camera::Main();
    _radius = diameter / 2;
    _inputProjectionPlane = {{0, 0, -1}, Poly::topZ};
}

void RuntimeCircleClipper::Start() {
    // Until this is set, ProcessTouch still adds up grassCutted but reports no mission step.
    powersCohort = true;
    lastTouchPos = Vec2(0);
    lastTouchWorldPos = Vec3(0);
}

Vec2 RuntimeCircleClipper::TerrainPosition() const {
    if (ClippableTerrain* terrain = ClippableTerrain::instance)
        return terrain->GetPosition();
    return {Poly::offsetx, Poly::offsety};
}

ClipperLib::IntPoint RuntimeCircleClipper::ToPath(Vec2 relative) const {
    // The cast drops the fraction towards zero: at a scale of 100, 1.239 becomes 123 and -1.239
    // becomes -123, so corners lie on a grid of 0.01 world units.
    return {static_cast<ClipperLib::cInt>(relative.x * scale),
            static_cast<ClipperLib::cInt>(relative.y * scale)};
}

void RuntimeCircleClipper::Update() {
    const int n = TouchUtility::TouchCount();
    if (n == 2)
        Log::Info("touch count:{}", n);
    if (n > 0) {
        for (int i = 0; i < n; ++i)
            if (!ProcessTouch(TouchUtility::GetTouch(i)))
                return;
        lastTouchCount = n;
        return;
    }
    // Zeroing the count makes this release step run once, not in every frame without touches.
    // While a tutorial exists it alone hears of the release, and the camera follower is not given
    // the last touch.
    if (lastTouchCount > 0) {
        lastTouchCount = 0;
        if (TutorialManager* tutorial = TutorialManager::instance) {
            tutorial->TouchEnded();
            return;
        }
        if (CrowdFollow* follower = CrowdFollow::instance) {
            follower->lastTouchPos = lastTouchPos;
            follower->lastTouchWorldPos = lastTouchWorldPos;
        }
    }
}

bool RuntimeCircleClipper::ProcessTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // Dropping the record makes a later touch with the same finger id start a new stroke.
        touchDataList.erase(touch.fingerId);
        return true;
    }
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved)
        return true;
    // A finger that has just come down, or that was first seen already moving (it came down while digging
    // was off), cuts from where it is now, never from a point of an earlier stroke.
    const bool fresh = touch.phase == TouchPhase::Began || !touchDataList.contains(touch.fingerId);
    // This lookup creates a missing record, so `fresh` has to be worked out before it.
    TouchData& data = touchDataList[touch.fingerId];

    Camera* camera = _mainCamera ? _mainCamera.Get() : Camera::Main();
    Vec3 pos;
    if (!camera ||
        !CameraExtensions::ScreenToPlanePoint(*camera, Vec3(touch.position, 0), _inputProjectionPlane, pos)) {
        // A ray that misses the sand says nothing of where the finger is, so it digs nothing.
        touchDataList.erase(touch.fingerId);
        // With the record gone, the finger's next hit counts as fresh, and no channel is drawn
        // across the gap.
        return true;
    }
    // The tutorial is asked before anything is cut, so a touch it refuses digs nothing.
    if (TutorialManager* tutorial = TutorialManager::instance) {
        if (!tutorial->HandleTouch(pos, touch.phase)) {
            tutorial->RestartTutorialStep();
            return false;
        }
    }
    data.currentTouchPoint = Vec2(pos) - TerrainPosition();
    // A fresh finger has its start set to its present point, which makes its first cut a disc. It
    // also skips the distance test, as it has no previous point to measure from.
    if (fresh) {
        data.firstTouchPoint = data.currentTouchPoint;
        data.fromPos = pos;
    } else if (LengthSquared(data.currentTouchPoint - data.previousTouchPoint) <=
               touchMoveDistance * touchMoveDistance) {
        // The previous point stays where the last cut was made, so slow moves add up: at a
        // threshold of 0.1, steps of 0.04 are ignored at 0.04 and 0.08 and cut at 0.12.
        return false;
    }

    const float cut = CutRoundedLine(Vec2(data.fromPos), Vec2(pos), _radius);
    grassCutted += cut;
    // One cut makes at most one step, and the surplus is not carried over: 0.35 plus a cut of 0.10
    // gives 0.45, which reports one step and starts again from 0.
    if (grassCutted > GrassMissionStep && powersCohort) {
        if (PowerManager* powers = PowerManager::Instance())
            powers->IncrementMissionProgress(MissionType::Grass, 1);
        grassCutted = 0;
    }
    const auto tune = KvGameManager::gameGlobalsRemoteTune();
    if (cut > HapticArea && tune && tune->hapticDigging)
        if (HapticManager* haptics = HapticManager::instance)
            haptics->Vibrate(HapticTypes::LightImpact);
    // Moved on only after a cut, so that the next capsule begins exactly where this one ended and
    // the channel has no gaps.
    data.previousTouchPoint = data.currentTouchPoint;
    data.fromPos = pos;
    lastTouchPos = touch.position;
    lastTouchWorldPos = pos;
    return true;
}

float RuntimeCircleClipper::CutRoundedLine(Vec2 fromPos, Vec2 toPos, float radius) {
    // CutHole only ever adds to this sum, so it is cleared here; area left over from box cuts
    // would otherwise count as the finger's.
    cuttedArea = 0;
    const Vec2 way = toPos - fromPos;
    const float distance = Length(way);
    const std::vector<CastHit> hits =
        Physics::CircleCastAll(fromPos, radius, Normalized(way), distance, GrassOnly());
    if (hits.empty())
        return cuttedArea;
    const ClipperLib::Path cutter = GetCutterTouchPath(fromPos, toPos, radius);
    // The hits were collected before the first cut, so pieces split off during the loop are not
    // visited. They need no visit, being what the same cutter left over.
    for (const CastHit& hit : hits)
        if (Poly* cell = hit.collider->GetNode().Find<Poly>())
            CutHole(Vec3(hit.point, 0), *cell, cutter);
    return cuttedArea;
}

void RuntimeCircleClipper::CutBoxHoleAt(Vec3 pos, Vec2 size, float angle) {
    const std::vector<Collider*> hits = Physics::OverlapBoxAll(Vec2(pos), size, angle, GrassOnly());
    for (Collider* hit : hits)
        if (Poly* cell = hit->GetNode().Find<Poly>())
            CutHole(pos, *cell, GetCutterBoxPath(Vec2(pos), size, angle));
}

ClipperLib::Path RuntimeCircleClipper::GetCutterTouchPath(Vec2 fromPos, Vec2 toPos, float radius) const {
    const Vec2 terrain = TerrainPosition();
    const Vec2 f = fromPos - terrain, t = toPos - terrain;
    // Coinciding points have no direction; any angle serves, because the two half circles then
    // close into a full one.
    const float a = f == t ? 0.f : std::atan2(t.y - f.y, t.x - f.x);
    // Larger radii get more corners: 0.6 gives 4 + 4 = 8 for each half, 16 in all, one every 22.5
    // degrees.
    const int perHalf = static_cast<int>(radius * 4 / 0.6f) + 4;
    const float pi = std::numbers::pi_v<float>;
    ClipperLib::Path capsule;
    capsule.reserve(static_cast<std::size_t>(2 * perHalf));
    auto arc = [&](Vec2 centre, float start) {
        for (int i = 0; i < perHalf; ++i) {
            // Each arc stops one step short of its half turn. The other arc starts at that angle,
            // so a disc gets no doubled corner.
            const float angle = start + static_cast<float>(i) * pi / static_cast<float>(perHalf);
            capsule.push_back(ToPath(centre + radius * Vec2(std::cos(angle), std::sin(angle))));
        }
    };
    arc(f, a + pi / 2);
    arc(t, a + 3 * pi / 2);
    return capsule;
}

// Turns the four half-extent corners about the centre, counter-clockwise from (+x, +y). For a size
// of 2 by 1 at 90 degrees, the first corner moves from (1, 0.5) to (-0.5, 1).
ClipperLib::Path RuntimeCircleClipper::GetCutterBoxPath(Vec2 pos, Vec2 size, float angle) const {
    const Vec2 p = pos - TerrainPosition();
    const float hx = size.x / 2, hy = size.y / 2;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {ToPath({p.x + hx * c - hy * s, p.y + hx * s + hy * c}),
            ToPath({p.x - hx * c - hy * s, p.y - hx * s + hy * c}),
            ToPath({p.x - hx * c + hy * s, p.y - hx * s - hy * c}),
            ToPath({p.x + hx * c + hy * s, p.y + hx * s - hy * c})};
}

bool RuntimeCircleClipper::CutHole(Vec3 /*cutPosition*/, Poly& cell, const ClipperLib::Path& cutter) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(cell.path, ClipperLib::ptSubject, true);
    for (const ClipperLib::Path& hole : cell.holes)
        clipper.AddPath(hole, ClipperLib::ptSubject, true);
    clipper.AddPath(cutter, ClipperLib::ptClip, true);
    ClipperLib::PolyTree remains;
    // Even-odd filling makes a point inside both the outline and a hole count as empty, whichever
    // way the hole's path winds. That is why holes can be added as plain subjects.
    clipper.Execute(ClipperLib::ctDifference, remains, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);

    // Each outer outline keeps the holes that lie inside it, so a hole cut wholly within a cell stays a
    // hole instead of becoming a solid piece of its own. Islands inside holes are outlines of their own.
    std::vector<std::pair<ClipperLib::Path, ClipperLib::Paths>> pieces;
    std::vector<const ClipperLib::PolyNode*> outers;
    for (const ClipperLib::PolyNode* node : remains.Childs)
        outers.push_back(node);
    // The list grows while it is walked, as islands are appended, so the loop goes by index: a
    // push_back may invalidate iterators.
    for (std::size_t i = 0; i < outers.size(); ++i) {
        ClipperLib::Paths inside;
        for (const ClipperLib::PolyNode* hole : outers[i]->Childs) {
            inside.push_back(hole->Contour);
            for (const ClipperLib::PolyNode* island : hole->Childs)
                outers.push_back(island);
        }
        pieces.emplace_back(outers[i]->Contour, std::move(inside));
    }

    // The finger's circle reaches cells that its cutter, a polygon inside the circle, then misses, most often
    // along the channel's own edge. A difference that keeps the corners and the area removed nothing: the
    // cell's meshes, collider and bushes stay as they are.
    if (pieces.size() == 1 && pieces[0].first.size() == cell.path.size() &&
        pieces[0].second.size() == cell.holes.size() &&
        AreaWithHoles(pieces[0].first, pieces[0].second) == AreaWithHoles(cell.path, cell.holes))
        return false;
    if (pieces.empty()) {
        cell.GetNode().SetActive(false);
        cell.ClearBushes();
        if (DiggableSand* sand = DiggableSand::instance)
            sand->CellChanged(cell);
        return false;
    }
    // Has to be read before UpdateMesh, after which cell.area stands for the remaining shape: a
    // cell that shrinks from 1.00 to 0.97 in one piece has lost 0.03.
    float removed = cell.area;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The first piece takes over the existing cell, and only further pieces need a node cloned
        // from the prefab.
        if (i == 0) {
            cell.UpdateMesh(std::move(pieces[i].first), std::move(pieces[i].second));
            removed -= cell.area;
            cell.UpdateBushes(true);
            continue;
        }
        PrefabManager* pools = PrefabManager::instance;
        const Node* prefab = pools ? pools->GetPrefab(DiggableSand::PolyPath) : nullptr;
        if (!prefab)
            continue;
        WorldObject* world = WorldObject::instance;
        Node& node = prefab->Clone(world ? world->bushParentNode.Get() : nullptr, Vec3(0));
        node.name = "Poly-new";
        Poly* piece = node.Find<Poly>();
        if (!piece)
            continue;
        piece->px = cell.px;
        piece->py = cell.py;
        piece->UpdateMesh(std::move(pieces[i].first), std::move(pieces[i].second));
        piece->UpdateBushes(true);
    }
    // A smaller loss has still reshaped the cell above; it is merely left out of the sum that
    // feeds the mission and the haptics.
    if (removed > TraceArea) {
        cuttedArea += removed;
        return true;
    }
    return false;
}

} // namespace fortsack

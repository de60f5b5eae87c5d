#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

#include <polyclipping/clipper.hpp>

#include <map>

namespace fortsack {

class Camera;
class Poly;

/// What the sand cutter remembers of one finger between frames, in world units.
struct TouchData {
    /// Relative to the terrain.
    Vec2 currentTouchPoint;
    Vec2 previousTouchPoint;
    Vec2 firstTouchPoint;
    /// On the sand's surface, where the finger's next cut begins.
    Vec3 fromPos;
};

/// Digs the sand: every finger cuts a rounded channel from where it last cut to where it is now, and the
/// level's pre-dug shapes cut their holes through the same operations. A cut subtracts the cutter from each
/// cell it overlaps. Digging never starts a level: only the start screen does.
class RuntimeCircleClipper : public Component {
public:
    static inline Ref<RuntimeCircleClipper> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;

    /// Cuts a capsule of `radius` from one world point to another (a disc when they coincide) and returns
    /// the area taken away, in world units².
    float CutRoundedLine(Vec2 fromPos, Vec2 toPos, float radius);
    /// Cuts a box of `size` centred on `pos`, turned counter-clockwise by `angle` degrees.
    void CutBoxHoleAt(Vec3 pos, Vec2 size, float angle);
    /// Subtracts the cutter (path units) from one cell; true when more than a trace was removed. Pieces
    /// that the cut splits off become cells of their own.
    bool CutHole(Vec3 cutPosition, Poly& cell, const ClipperLib::Path& cutter);

    /// A capsule around the line between two world points, counter-clockwise, in path units.
    ClipperLib::Path GetCutterTouchPath(Vec2 fromPos, Vec2 toPos, float radius) const;
    /// A turned box around a world point, in path units.
    ClipperLib::Path GetCutterBoxPath(Vec2 pos, Vec2 size, float angle) const;

    int lastTouchCount = 0;
    float scale = 100;
    /// Whether digging counts towards the grass mission.
    bool powersCohort = false;
    /// Removed by the cut in progress, and since the last step of the grass mission, in world units².
    float cuttedArea = 0;
    float grassCutted = 0;
    Vec2 lastTouchPos{0};
    Vec3 lastTouchWorldPos{0};
    float diameter = 1.2f;
    /// The shortest move of a finger, in world units, that cuts.
    float touchMoveDistance = 0.1f;

    /// The records of the fingers now down, by finger id.
    const std::map<int, TouchData>& Fingers() const { return touchDataList; }

private:
    /// The terrain's place, which path units are measured from.
    Vec2 TerrainPosition() const;
    ClipperLib::IntPoint ToPath(Vec2 relative) const;
    /// Handles one finger; false when the rest of the frame's touches must wait.
    bool ProcessTouch(const Touch& touch);

    float _radius = 0.6f;
    Ref<Camera> _mainCamera;
    Plane _inputProjectionPlane;
    std::map<int, TouchData> touchDataList;
};

} // namespace fortsack

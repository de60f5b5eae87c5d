#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

#include <boost/describe/enum.hpp>

#include <functional>

namespace fortsack {

class Collider;
class Rigidbody;

/// Shows or hides a node that a field may leave unset.
inline void SetActive(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

/// The scene root that holds the parents of units, bushes and level sections.
class WorldObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }

    static inline Ref<WorldObject> instance;

    Ref<Node> guysParentNode;
    Ref<Node> bushParentNode;
    Ref<Node> sectionParentNode;
};

/// Moves its node below the world's root when it starts, keeping its place in the world.
class WorldParentScript : public Component {
public:
    void Start() override;
};

BOOST_DEFINE_ENUM_CLASS(UpdateMode, Normal, Fixed, Late)

/// Tells when its node has stayed still long enough: `sleeping` once it has moved no more than a distance
/// per step for longer than a time, and awake again after one larger step.
class SleepTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void FixedStep() override;
    void LateUpdate() override;

    bool sleeping = false;

private:
    void Test();

    Ref<Rigidbody> _rb2d;
    UpdateMode _mode = UpdateMode::Normal;
    float _minSleepTravelDistance = 0;
    float _sleepAfterSeconds = 0;
    float _secondPassed = 0;
    Vec3 _previousPos{0};
};

/// Makes its node's collider a trigger and tells when a unit enters it: a collider on the layer `Guy`,
/// `GuyFloor1` or `GuyFloor2`.
class Trigger2DListener : public Component {
public:
    void Wake() override;
    void TriggerEnter(Collider& other) override;

    Event<Collider&> onEnter;

private:
    Ref<Collider> _collider;
};

/// Switches its node off unless this is a debug build.
class DevelopmentModeOnly : public Component {
public:
    void Wake() override;
};

/// A spot for a developer's experiments: its test does nothing.
class Controller : public Component {
public:
    void Test() {}
};

/// A data asset that others find by its `uid`.
class UniqueDataAsset : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& Uid() const { return _uid; }

private:
    std::string _uid;
};

namespace TransformUtils {

/// Destroys, at the end of the frame, each child for which the predicate holds, or every child without one.
void RemoveAllChildren(Node& node, const std::function<bool(Node&)>& predicate = {});

} // namespace TransformUtils
} // namespace fortsack

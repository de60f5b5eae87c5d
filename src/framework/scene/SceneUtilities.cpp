/*
 * Small components for scene nodes, with helpers for layer masks and child nodes. The sleep
 * timer's three update hooks lead to one test, and its mode lets just one of them through, so that
 * still time isn't added up by several hooks. The trigger listener turns its collider into a
 * trigger on waking and passes on entries by the other collider's layer.
 */
#include "framework/scene/SceneUtilities.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/scene/LayerNumber.h"

namespace fortsack {

template class Registered<WorldObject>;
template class Registered<WorldParentScript>;
template class Registered<SleepTimer>;
template class Registered<DevelopmentModeOnly>;
template class Registered<Controller>;
template class Registered<Trigger2DListener>;

int LayerUtils::ToLayerValue(LayerMask mask) {
    if (mask.bits == 0)
        return 0;
    // Layer 0 is passed over, so a mask of layers 0 and 12 gives 12.
    for (int layer = 1; layer < LayerCount; ++layer)
        if (mask.Has(layer))
            return layer;
    return -1;
}

void WorldObject::Describe(Fields& fields) {
    fields("guysParentNode", guysParentNode);
    fields("bushParentNode", bushParentNode);
    fields("sectionParentNode", sectionParentNode);
}

void WorldParentScript::Start() {
    if (WorldObject* world = WorldObject::instance)
        GetNode().SetParent(&world->GetNode(), Keep::World);
}

void SleepTimer::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("minSleepTravelDistance", _minSleepTravelDistance);
    fields("sleepAfterSeconds", _sleepAfterSeconds);
}

void SleepTimer::Wake() {
    _rb2d = GetNode().Find<Rigidbody>();
}

void SleepTimer::Update() {
    if (_mode == UpdateMode::Normal)
        Test();
}

void SleepTimer::FixedStep() {
    if (_mode == UpdateMode::Fixed)
        Test();
}

void SleepTimer::LateUpdate() {
    if (_mode == UpdateMode::Late)
        Test();
}

// Each call compares with the place at the call before, so a slow drift in small enough steps
// still counts as staying still. The first call measures from the world's origin.
void SleepTimer::Test() {
    // A body's node is drawn a little behind it, so the body's own place is the one that counts.
    const Vec3 position = _rb2d ? Vec3(_rb2d->Position(), 0) : GetNode().Position();
    const float travel = Length(position - _previousPos);
    _previousPos = position;
    if (travel > _minSleepTravelDistance) {
        sleeping = false;
        _secondPassed = 0;
        return;
    }
    // With a limit of 1 second and steps of 0.25, the fourth still step reaches 1.0, which isn't
    // above the limit, and the fifth sets `sleeping`.
    _secondPassed += Time::Delta();
    if (_secondPassed > _sleepAfterSeconds)
        sleeping = true;
}

void Trigger2DListener::Wake() {
    _collider = GetNode().Find<Collider>();
    if (Collider* collider = _collider)
        collider->SetTrigger(true);
}

void Trigger2DListener::TriggerEnter(Collider& other) {
    const int layer = other.GetNode().Layer();
    if (layer == LayerNumber::Guy || layer == LayerNumber::GuyFloor1 || layer == LayerNumber::GuyFloor2)
        onEnter(other);
}

void DevelopmentModeOnly::Wake() {
    if (!Device::Get().IsDebugBuild())
        GetNode().SetActive(false);
}

void UniqueDataAsset::Describe(Fields& fields) {
    fields("uid", _uid);
}

namespace TransformUtils {

void RemoveAllChildren(Node& node, const std::function<bool(Node&)>& predicate) {
    // The empty predicate is tested first, because calling an empty `std::function` throws.
    for (Node* child : node.Children())
        if (!predicate || predicate(*child))
            child->Destroy();
}

} // namespace TransformUtils
} // namespace fortsack

/*
 * Runs a gate from its set-up to the flash that shows a unit was affected. Waking leads to Init,
 * which picks the multiplying or subtracting behaviour and works out the colours; a cycling gate
 * repeats this from a timed call. A touch first settles a cycling or hidden number, then lets the
 * current behaviour act on the unit, and Update plays the flash if it did.
 */
#include "gameplay/crowd/gates/GrowthEffector.h"

#include "app/KvGameGlobals.h"
#include "app/feedback/HapticManager.h"
#include "commons/random/KvRandom.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/gates/GrowthBehaviours.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/crowd/unit/GuyPoolManager.h"
#include "services/LumoQuib.h"

#include <stdexcept>

namespace fortsack {

namespace {

constexpr const char* MysteryCohort = "MysteryBox";
constexpr const char* RandomValueCall = "RandomValue";

Color Darker(Color color, float amount) {
    return {color.r - amount, color.g - amount, color.b - amount, color.a};
}

} // namespace

void GrowthEffector::Describe(Fields& fields) {
    fields("mysteryBox", mysteryBox);
    fields("random", random);
    fields("operation", _operation);
    fields("value", _value);
    fields("triggerAreaWidth", _triggerAreaWidth);
    fields("trigger", _trigger);
    fields("multiplier", _multiplier);
    fields("subtractor", _subtractor);
    fields("scalables", _scalables);
    fields("backgroundSprite", backgroundSprite);
}

void GrowthEffector::Wake() {
    for (const Ref<Node>& part : _scalables)
        if (part) {
            Vec3 scale = part->LocalScale();
            scale.x = _triggerAreaWidth;
            part->SetLocalScale(scale);
        }
    if (_trigger) {
        // The old handler goes first, so that waking twice doesn't handle one touch double.
        _trigger->onEnter.Remove(this);
        _trigger->onEnter.Add(this, [this](Collider& collider) { OnTouch(collider); });
    }
    if (KvGameGlobals::randomGrowthValues.empty())
        throw std::invalid_argument("GrowthEffector: randomGrowthValues is empty");
    // Every gate draws, random or not, so that a level's gates always take the same steps of its sequence.
    randomIndex = KvRandom::Range(0, static_cast<int>(KvGameGlobals::randomGrowthValues.size()), false);
    if (random)
        RandomValue();
    Init();
}

void GrowthEffector::WhenDestroyed() {
    if (_trigger)
        _trigger->onEnter.Remove(this);
}

void GrowthEffector::RandomValue() {
    const std::vector<int>& values = KvGameGlobals::randomGrowthValues;
    if (values.empty())
        return;
    // The index moves on before the read, so the one drawn in Wake is stepped past: of three
    // values, a drawn 2 becomes (2 + 1) % 3 = 0.
    randomIndex = (randomIndex + 1) % static_cast<int>(values.size());
    _value = values[randomIndex];
    Init();
    CallAfter(RandomValueCall, KvGameGlobals::randomGrowthTime, [this] { RandomValue(); });
}

bool GrowthEffector::HidesNumber() const {
    return mysteryBox && LumoQuib::GetPlayerCohort() == MysteryCohort;
}

void GrowthEffector::Init() {
    const bool subtract = _operation == GrowthOperation::Subtract;
    if (_multiplier)
        _multiplier->GetNode().SetActive(!subtract);
    if (_subtractor)
        _subtractor->GetNode().SetActive(subtract);
    _currentBehaviour = subtract ? Ref<AGrowthEffectorBehaviour>(_subtractor.Get())
                                 : Ref<AGrowthEffectorBehaviour>(_multiplier.Get());
    if (!_currentBehaviour)
        return;
    // A hidden number is kept from the behaviour too, whose Value is 0 until its first Init.
    if (!HidesNumber())
        _currentBehaviour->Init(_value);
    sourceColor = _currentBehaviour->Theme().Get(_operation, _value);
    destColor = Darker(sourceColor, FlashDarkening);
}

void GrowthEffector::OnTouch(Collider& collider) {
    GuyController* guy = GuyPoolManager::Instance().GetGuyForCollider(&collider);
    if (!guy || !guy->IsGood() || guy->InHole || !_currentBehaviour)
        return;
    if (random) {
        // The number freezes at what the gate shows now.
        _currentBehaviour->Init(_value);
        random = false;
        // A call left pending would change the number after the touch, and its Init would make the
        // multiplier forget whom it has handled.
        CancelCall(RandomValueCall);
    }
    // Must come before the interaction: at a Value of 0 the multiplier would make no copies and
    // the subtractor would switch its parts off at once.
    if (HidesNumber()) {
        _currentBehaviour->Init(_value);
        mysteryBox = false;
    }
    // A unit already multiplied or too near its birthplace causes no flash or vibration, nor does
    // a used-up subtractor.
    if (!_currentBehaviour->OnGuyInteraction(*guy))
        return;
    const bool multiplying =
        _currentBehaviour.Get() == static_cast<AGrowthEffectorBehaviour*>(_multiplier.Get());
    if (HapticManager* haptics = HapticManager::instance)
        if (multiplying || KvGameGlobals::negativeGrowthHaptic)
            haptics->Vibrate(HapticTypes::MediumImpact);
    flashBackground = true;
    startFlashTime = Time::Now();
}

void GrowthEffector::Update() {
    if (!flashBackground)
        return;
    // The colour runs from white to destColor, then drops to the resting colour: a channel whose
    // destColor is 0.75 stands at 1 + (0.75 − 1) × 0.5 = 0.875 halfway. A new touch restarts it at
    // white.
    const float t = (Time::Now() - startFlashTime) / flashDuration;
    Color color = sourceColor;
    if (t >= 1)
        flashBackground = false;
    else
        color = {1 + (destColor.r - 1) * t, 1 + (destColor.g - 1) * t, 1 + (destColor.b - 1) * t,
                 1 + (destColor.a - 1) * t};
    if (backgroundSprite)
        backgroundSprite->color = color;
}

template class Registered<GrowthEffector>;

} // namespace fortsack

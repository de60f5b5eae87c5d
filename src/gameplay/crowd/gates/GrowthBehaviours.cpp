#include "gameplay/crowd/gates/GrowthBehaviours.h"

#include "app/KvGameGlobals.h"
#include "commons/interpolation/Interpolate.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/WorldText.h"
#include "flow/KvGameManager.h"
#include "framework/scene/LayerNumber.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

/// The solid colliders that stop a body of that layer, other units aside: sand, walls, obstacles.
QueryFilter GroundThatStops(int layer) {
    QueryFilter filter{{0}, false};
    for (int other = 0; other < LayerCount; ++other)
        if (Physics::LayersCollide(layer, other) && other != LayerNumber::Guy &&
            other != LayerNumber::GuyFloor1 && other != LayerNumber::GuyFloor2 &&
            other != LayerNumber::BadGuy)
            filter.layers = filter.layers | LayerMask::Of(other);
    return filter;
}

/// The radius of the unit's body in the world.
float BodyRadius(const GuyController& guy) {
    const CircleCollider* disc = guy.GetNode().Find<CircleCollider>();
    if (!disc)
        return 0;
    const Vec3 scale = guy.GetNode().WorldScale();
    return disc->Radius() * std::max(std::abs(scale.x), std::abs(scale.y));
}

const GrowthEffectorTheme& DefaultTheme() {
    static const GrowthEffectorTheme theme;
    return theme;
}

} // namespace

void AGrowthEffectorBehaviour::Describe(Fields& fields) {
    fields("valueText", _valueText);
    fields("valuePrefix", _valuePrefix);
    fields("theme", _theme);
}

void AGrowthEffectorBehaviour::Init(int value) {
    SetValue(value);
    OnInit();
}

void AGrowthEffectorBehaviour::SetValue(int value) {
    _value = std::max(0, value);
    // The label shows what it was given, as the gate's author wrote it.
    const std::string text = fmt::format("{}{}", _valuePrefix, value);
    for (const Ref<WorldText>& label : _valueText)
        if (label)
            label->SetText(text);
}

const GrowthEffectorTheme& AGrowthEffectorBehaviour::Theme() const {
    return _theme ? *_theme : DefaultTheme();
}

void AGrowthEffectorBehaviour::Tint(const std::vector<Ref<MeshRenderer>>& renderers, Color color) const {
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->color = color;
}

// Multiplier

void GrowthMultiplier::Describe(Fields& fields) {
    AGrowthEffectorBehaviour::Describe(fields);
    fields("spawnAreaRadius", _spawnAreaRadius);
    fields("backgrounds", _backgrounds);
}

void GrowthMultiplier::OnInit() {
    _multipliedGuys.clear();
    Tint(_backgrounds, Theme().Get(GrowthOperation::Multiply, Value()));
}

bool GrowthMultiplier::HasMultiplied(const GuyController& guy) const {
    return std::ranges::any_of(_multipliedGuys,
                               [&](const LifeRef<GuyController>& each) { return each.Get() == &guy; });
}

Vec3 GrowthMultiplier::CopyPosition(const GuyController& original) const {
    // Copies appear on the gate's line where the soldier crossed it: a wide gate's centre may lie in sand
    // that the channel never opened, and a copy born there would be buried.
    const Vec3 at = original.GetNode().Position();
    const Vec3 crossing(at.x, GetNode().Position().y, at.z);
    // Beside a channel's wall the disc reaches into the sand, and a body born in it is pushed out on the
    // sand's far side or wedged in it for good. A body whose centre is clear of the sand by half its radius
    // is pushed back into the channel, so a point is drawn again until one is.
    const QueryFilter ground = GroundThatStops(original.GetNode().Layer());
    const float clearance = BodyRadius(original) / 2;
    for (int draw = 0; draw < FitDraws; ++draw) {
        const Vec2 c = Random::InsideUnitCircle();
        const Vec3 point = crossing + Vec3(c.x * _spawnAreaRadius, c.y * _spawnAreaRadius, 0);
        if (!Physics::OverlapCircle({point.x, point.y}, clearance, ground))
            return point;
    }
    // None fits, as at a bend just past the gate: he stands where a body fits.
    return at;
}

bool GrowthMultiplier::OnGuyInteraction(GuyController& guy) {
    if (HasMultiplied(guy))
        return false;
    const Vec3 here = guy.GetNode().Position();
    const float moved = Length(Vec2(here.x, here.y) - Vec2(guy.birthPosition.x, guy.birthPosition.y));
    if (moved < MinDistanceFromBirth) {
        Log::Info("Failsafe - Do not spawn guy because his has only moved {} since birth", moved);
        return false;
    }
    if (!guyDidEnter && GetNode().Position().y > KvGameGlobals::checkpointFSLimit) {
        guyDidEnter = true;
        if (KvGameManager* game = KvGameManager::instance)
            game->CheckpointFS();
    }
    _multipliedGuys.emplace_back(guy);
    LevelManager* level = LevelManager::instance;
    if (!level)
        return true;
    const GoodGuyType type = guy.isLargeKnight ? GoodGuyType::LargeKnight : GoodGuyType::GoodGuy;
    for (int i = 1; i < Value(); ++i) {
        GuyController* copy = level->AddGoodGuy(CopyPosition(guy), type);
        if (!copy)
            break;
        copy->isLargeKnight = guy.isLargeKnight;
        copy->SetLevels();
        _multipliedGuys.emplace_back(copy);
    }
    return true;
}

// Subtractor

void GrowthSubtractor::Describe(Fields& fields) {
    AGrowthEffectorBehaviour::Describe(fields);
    fields("toogleable", _toogleable);
    fields("duration", _duration);
    fields("backgrounds", _backgrounds);
}

void GrowthSubtractor::OnInit() {
    for (const Ref<Node>& part : _toogleable)
        if (part)
            part->SetActive(true);
    _startValue = Value();
    _startScale = {1, 1, KvGameGlobals::shrinkGrowthSize};
    GetNode().SetLocalScale(_startScale);
    _animating = false;
    Tint(_backgrounds, Theme().Get(GrowthOperation::Subtract, Value()));
}

bool GrowthSubtractor::OnGuyInteraction(GuyController& guy) {
    if (Value() <= 1) {
        for (const Ref<Node>& part : _toogleable)
            if (part)
                part->SetActive(false);
        return false;
    }
    SetValue(Value() - 1);
    if (!_animating) {
        _animating = true;
        _animationTime = 0;
    }
    guy.Die(true, false);
    return true;
}

void GrowthSubtractor::Update() {
    if (!_animating)
        return;
    _animationTime += Time::Delta();
    if (_animationTime > 2 * _duration)
        _animating = false;
    if (KvGameGlobals::shrinkGrowth && _startValue > 0)
        _startScale.z =
            KvGameGlobals::shrinkGrowthSize * static_cast<float>(Value()) / static_cast<float>(_startValue);
    _endScale = _startScale + PulseGrowth;
    GetNode().SetLocalScale(Interpolate::Between(_startScale, _endScale)
                                .In(_duration)
                                .WithExtraLoops(1, LoopMode::Reverse)
                                .At(_animationTime, false));
}

template class Registered<GrowthMultiplier>;
template class Registered<GrowthSubtractor>;

} // namespace fortsack

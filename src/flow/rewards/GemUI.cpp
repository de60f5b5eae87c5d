#include "flow/rewards/GemUI.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace fortsack {

template class Registered<GemUI>;

namespace {

// Short enough to be a single frame, long enough never to divide by zero.
constexpr float ShortestPhase = 0.001f;
// A tight burst spreads over a fifth of the radius to two fifths and starts within this.
constexpr float SmallRadiusShare = 0.2f;
constexpr float SmallRadiusDelay = 0.1f;

// The share of a phase done at time t: waits `wait`, then runs for `length`.
float Phase(float t, float wait, float length, Ease ease) {
    return Evaluate(ease, std::clamp((t - wait) / std::max(ShortestPhase, length), 0.f, 1.f));
}

} // namespace

void GemUI::Describe(Fields& fields) {
    fields("viewportHeightSize", viewportHeightSize);
    fields("minBlastRadius", minBlastRadius);
    fields("maxBlastRadius", maxBlastRadius);
    fields("blastSpeed", blastSpeed);
    fields("toDestinationSpeed", toDestinationSpeed);
    fields("maxBlastDelay", maxBlastDelay);
    fields("toDestinationDelay", toDestinationDelay);
}

void GemUI::Wake() {
    _rect = GetNode().Find<UiRect>();
}

void GemUI::Play(AnimationType type, Vec2 from, Vec2 to, bool smallRadius) {
    current = type;
    if (type == AnimationType::PickUp)
        PlayPickUp(from, to);
    else
        PlayBlast(from, to, smallRadius);
}

void GemUI::PlayPickUp(Vec2 from, Vec2 to) {
    start = from;
    target = to;
    timePassed = 0;
}

void GemUI::PlayBlast(Vec2 from, Vec2 to, bool smallRadius) {
    start = from;
    const Vec2 direction = Random::InsideUnitCircle();
    float radius = 0;
    float delayBound = maxBlastDelay;
    if (smallRadius) {
        radius = Random::Range(maxBlastRadius * SmallRadiusShare, 2 * maxBlastRadius * SmallRadiusShare);
        maxBlastDelay = SmallRadiusDelay;
        delayBound = SmallRadiusDelay;
    } else {
        radius = Random::Range(minBlastRadius, maxBlastRadius);
    }
    blastTarget = start + direction * radius;
    target = to;
    timePassed = 0;
    delay = Random::Range(0.f, delayBound);
}

float GemUI::Duration() const {
    return current == AnimationType::PickUp ? toDestinationSpeed : blastSpeed + toDestinationSpeed;
}

Vec2 GemUI::PositionAt(float t) const {
    if (current == AnimationType::PickUp)
        return glm::mix(start, target, Phase(t, 0, toDestinationSpeed, Ease::OutQuad));
    // The converging phase follows the spread phase: its clock starts when the spread's time is up.
    if (t < blastSpeed)
        return glm::mix(start, blastTarget, Phase(t, delay, blastSpeed - delay, Ease::OutQuad));
    return glm::mix(
        blastTarget, target,
        Phase(t - blastSpeed, toDestinationDelay, toDestinationSpeed - toDestinationDelay, Ease::InQuad));
}

void GemUI::Update() {
    if (_rect)
        _rect->SetPosition(PositionAt(timePassed));
    if (timePassed > Duration()) {
        GetNode().Destroy();
        return;
    }
    timePassed += Time::Delta();
}

} // namespace fortsack

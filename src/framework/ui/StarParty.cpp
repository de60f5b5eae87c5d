#include "framework/ui/StarParty.h"

#include "commons/math/KvLerp.h"
#include "commons/math/KvMath.h"
#include "commons/random/KvRandom.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

#include <cmath>

namespace fortsack {

namespace {

/// Canvas units per second per unit of speed at launch.
constexpr float LaunchSpeed = 300;
/// Canvas units per second squared, downwards.
constexpr float Gravity = 400;
/// Canvas units per second of speed for each unit of the tail's length.
constexpr float TailStretch = 150;
/// Seconds of shrinking per unit of speed.
constexpr float ShrinkSecondsPerSpeed = 3;
constexpr float SmallestScale = 0.001f;

/// A point of the canvas in the parent's units.
Vec2 InParent(const UiRect& parent, Vec2 canvasPoint) {
    return parent.CanvasToLocal(canvasPoint);
}

} // namespace

void StarParty::Describe(Fields& fields) {
    fields("amount", amount);
    fields("maxSpeed", maxSpeed);
    fields.Required("particleTemplate", particleTemplate);
    fields.Required("parentTRN", parentTRN);
    fields.Required("partyTRN", partyTRN);
    fields("size", size);
    fields("playWhenEnabled", playWhenEnabled);
    fields("moveWhenEnabled", moveWhenEnabled);
    fields("audioSource", audioSource);
}

void StarParty::WhenEnabled() {
    if (moveWhenEnabled)
        MoveUnderGameScreen();
    if (playWhenEnabled)
        Show();
}

void StarParty::MoveUnderGameScreen() {
    UiRect* screen = gameScreen;
    UiRect* own = GetNode().Find<UiRect>();
    const Camera* camera = Camera::Main();
    if (!screen || !own || !camera)
        return;
    const Vec2 viewport(camera->WorldToViewportPoint(GetNode().Position()));
    parentTRN = screen;
    GetNode().SetParent(&screen->GetNode());
    GetNode().SetLocalScale(1);
    // Placed from the HUD's pivot, which its anchors stand on, by the view's share of the HUD's size.
    const Vec2 pivot = screen->Pivot();
    own->SetAnchors(pivot, pivot);
    own->SetPosition((viewport - pivot) * screen->KnownSize());
}

void StarParty::Show(float newSize) {
    GetNode().SetLocalScale(newSize);
    size = newSize;
    Show();
}

void StarParty::Show() {
    if (!GetNode().IsActiveInHierarchy() || !parentTRN || !partyTRN)
        return;
    if (audioSource && (!soundOn || soundOn()))
        audioSource->Play();
    // A party shown as its screen comes up has not been laid out yet, and its outline would have no size.
    Ui::LayOut();
    // Particles move in the parent's canvas units, which the canvas itself scales to the view.
    constexpr float canvasScale = 1;
    for (int index = 0; index < amount; ++index) {
        Node& particle = particleTemplate.Instantiate(&parentTRN->GetNode());
        particle.SetActive(true);
        particle.SetLocalScale(1);
        if (StarParticle* star = particle.Find<StarParticle>())
            star->Init(*partyTRN, index, amount, canvasScale, size * maxSpeed);
    }
}

void StarParticle::Describe(Fields& fields) {
    fields.Required("star", star);
    fields("tail", tail);
    fields("onlyUp", onlyUp);
}

void StarParticle::Init(const UiRect& outline, int index, int count, float canvasScale, float maxSpeed) {
    rectTRN = GetNode().Find<UiRect>();
    const UiRect* parent = GetNode().Parent() ? GetNode().Parent()->Find<UiRect>() : nullptr;
    scale = canvasScale;
    const Vec2 extent = outline.Size();
    const float w = extent.x, h = extent.y;
    const float perimeter = 2 * (w + h);
    const float top = perimeter > 0 ? w / perimeter : 0;
    const float right = perimeter > 0 ? top + h / perimeter : 0;
    const float bottom = top + right;

    const float t =
        static_cast<float>(index) / static_cast<float>(std::max(count, 1)) + 0.1f * KvRandom::Value();
    const Vec2 center2 =
        parent ? InParent(*parent, outline.CanvasRect().Center()) : outline.CanvasRect().Center();
    const Vec3 center(center2, 0);
    const Vec3 topLeft = center + Vec3(-w / 2, h / 2, 0) * scale;
    const Vec3 topRight = center + Vec3(w / 2, h / 2, 0) * scale;
    const Vec3 bottomRight = center + Vec3(w / 2, -h / 2, 0) * scale;
    const Vec3 bottomLeft = center + Vec3(-w / 2, -h / 2, 0) * scale;
    // Walked clockwise from the top-left corner; the last stretch may run past it, up the left edge.
    const auto along = [](Vec3 from, Vec3 to, float share) { return from + (to - from) * share; };
    if (t <= top)
        pos = along(topLeft, topRight, top > 0 ? t / top : 0);
    else if (t <= right)
        pos = along(topRight, bottomRight, (t - top) / (right - top));
    else if (t <= bottom)
        pos = along(bottomRight, bottomLeft, (t - right) / (bottom - right));
    else
        pos = along(bottomLeft, topLeft, (t - bottom) / (1 - bottom));

    move = (pos - center) * KvRandom::Range(0.5f, 1.f);
    // Wide outlines throw as far up as sideways; an outline of no height throws as it is.
    if (w > 0 && h > 0)
        move.x /= w / h;
    if (onlyUp)
        move.y = std::abs(move.y);
    speed = KvRandom::Range(0.25f * maxSpeed, maxSpeed);
    move = Normalized(move) * speed * LaunchSpeed;
    if (tail)
        tailScale = tail->LocalScale();
    if (star)
        star->SetLocalScale(KvRandom::Range(0.5f, 1.5f));
    Place();
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(Shrink());
}

void StarParticle::Update() {
    // Flight and fall go on while the game is paused; only the shrinking waits for game time.
    const float delta = Time::UnscaledDelta();
    move += Vec3(0, -Gravity, 0) * delta;
    pos += move * scale * delta;
    Place();
    if (tail) {
        tailScale.y = Length(move) / TailStretch;
        tail->SetLocalScale(tailScale);
        tail->SetRotation(Euler(0, 0, KvMath::GetAngle(move.x, -move.y, true)));
    }
}

void StarParticle::Place() {
    if (!rectTRN)
        return;
    const Node* parentNode = GetNode().Parent();
    const UiRect* parent = parentNode ? parentNode->Find<UiRect>() : nullptr;
    Vec2 anchor(0);
    if (parent) {
        const Rect area = parent->LocalRect();
        anchor = area.min + area.Size() * (rectTRN->AnchorMin() + rectTRN->AnchorMax()) * 0.5f;
    }
    rectTRN->SetPosition(Vec2(pos) - anchor);
}

Routine StarParticle::Shrink() {
    const float duration = speed * ShrinkSecondsPerSpeed;
    float elapsed = 0;
    while (elapsed < duration) {
        GetNode().SetLocalScale(KvLerp::EaseInOutCubic(1.f, SmallestScale, elapsed, duration));
        co_await WaitEndOfFrame();
        elapsed = std::min(duration, elapsed + Time::Delta());
    }
    GetNode().Destroy();
}

template class Registered<StarParty>;
template class Registered<StarParticle>;

} // namespace fortsack

#pragma once

#include "engine/content/Template.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

class AudioSource;
class UiRect;

/// A burst of falling stars with tails, thrown out from the outline of a rectangle at unlock and reward
/// moments. Its particles live in canvas units, below `parentTRN`.
class StarParty : public Component {
public:
    /// The in-level HUD's rectangle, which covers the canvas: a party that moves when enabled goes under it.
    static inline Ref<UiRect> gameScreen;
    /// The settings' sound switch, which a burst's sound obeys; while none is known the sound plays.
    static inline bool (*soundOn)() = nullptr;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// A burst at the current size; nothing while the party is inactive.
    void Show();
    /// Scales the party to `size` first.
    void Show(float size);

private:
    /// Goes under the in-level HUD at the point of the view where the party stands in the world, so that
    /// a party on a world object bursts over it on the HUD.
    void MoveUnderGameScreen();

    int amount = 20;
    float maxSpeed = 1;
    Template particleTemplate;
    Ref<UiRect> parentTRN;
    Ref<UiRect> partyTRN;
    float size = 1;
    bool playWhenEnabled = false;
    bool moveWhenEnabled = false;
    Ref<AudioSource> audioSource;
};

/// One star of a `StarParty`: it flies out, falls, and shrinks away.
class StarParticle : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Starts the particle on the outline of `outline`, at share `index` of `count` clockwise from the
    /// top-left corner. `canvasScale` is canvas units per unit of the parent; `maxSpeed` scales the
    /// launch. Draws four values from `KvRandom`.
    void Init(const UiRect& outline, int index, int count, float canvasScale, float maxSpeed);

    Vec3 Position() const { return pos; }
    Vec3 Velocity() const { return move; }

private:
    Routine Shrink();
    /// Puts the rectangle at `pos`, a point of the parent's own units.
    void Place();

    Vec3 pos{0};
    /// Canvas units per second.
    Vec3 move{0};
    Vec3 tailScale{1};
    Ref<UiRect> rectTRN;
    Ref<Node> star;
    Ref<Node> tail;
    float scale = 1;
    float speed = 0;
    bool onlyUp = false;
};

} // namespace fortsack

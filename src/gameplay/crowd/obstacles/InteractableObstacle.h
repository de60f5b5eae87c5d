#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

namespace fortsack {

class GuyController;
class Rigidbody;

/// A track obstacle with a body that good units run into. It only tells: its behaviours decide what a touch
/// does. Its body is moved by code alone.
class InteractableObstacle : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void CollisionEnter(const Collision& collision) override;

    /// Puts the obstacle back as the level begins; the section calls it at level build.
    void Init() override;

    /// The body on the obstacle's node, looked up once.
    Rigidbody* Body();

    /// Raised at every (re)initialisation.
    Event<> OnInit;
    /// Raised when a good unit's collider begins to touch the obstacle.
    Event<GuyController&> OnGuyTouch;

    /// Holds the body where it is, against code and contacts alike, until `ReleaseBody`.
    void FreezeBody();
    /// Lets code move and turn the body again.
    void ReleaseBody();

private:
    Ref<Rigidbody> _body;
    int _guyLayer = 0;
};

/// One reaction of an obstacle: to its initialisation and to a good unit's touch. By default a behaviour
/// switches itself off at the first touch, which ends its per-step work until the next initialisation; it
/// still hears every later touch.
class ObstacleBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// The obstacle whose events the behaviour follows.
    InteractableObstacle* Obstacle() const { return _obstacle.Get(); }

    /// The handler on the obstacle's `OnInit`: switches the behaviour on and releases the body.
    void Init();
    /// The handler on the obstacle's `OnGuyTouch`.
    void GuyTouch(GuyController& touched);

protected:
    virtual void OnInit() = 0;
    virtual void OnGuyTouch(GuyController& touched) = 0;

    /// The obstacle's body, or null without an obstacle or body.
    Rigidbody* Body() const;

private:
    bool _disableOnGuyTouch = true;
    Ref<InteractableObstacle> _obstacle;
};

} // namespace fortsack

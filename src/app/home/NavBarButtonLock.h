#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class NavBarButton;

/// Keeps a navigation button locked until the player reaches a level. The base never locks; each kind
/// of lock names its level, and re-reads it once the publisher SDK has started.
class NavBarButtonLock : public Component {
public:
    void Wake() override;
    void Start() override;
    void WhenEnabled() override;

    /// Locks the button while the level index lies below the requirement.
    void RefreshLock();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// The level index, counted from 0, from which the tab opens; -1 for none.
    virtual int GetLevelRequirement() const { return -1; }

    Ref<NavBarButton> _navBarButton;
};

/// The older city's tab, open after a remotely tuned level.
class NavBarButtonLockCity : public NavBarButtonLock {
protected:
    void OnAwake() override;
    void OnStart() override;
    int GetLevelRequirement() const override { return _unlocksAfterLevel; }

private:
    int _unlocksAfterLevel = 15;
};

/// Survival's tab, open from a remotely tuned level.
class NavBarButtonLockSurvival : public NavBarButtonLock {
protected:
    void OnAwake() override;
    void OnStart() override;
    int GetLevelRequirement() const override { return _unlocksAtLevel; }

private:
    int _unlocksAtLevel = 30;
};

/// The heroes' tab, open from the powers' remotely tuned level.
class NavBarButtonLockHeroes : public NavBarButtonLock {
protected:
    void OnStart() override;
    int GetLevelRequirement() const override;
};

/// Shows its button only while the heroes are switched on remotely, once the publisher SDK has started.
class HeroNavBarButtonValidation : public Component {
public:
    void Start() override;
};

/// Shows its button only while the castle meta runs, once the publisher SDK has started.
class ShopNavBarButtonValidation : public Component {
public:
    void Start() override;
};

} // namespace fortsack

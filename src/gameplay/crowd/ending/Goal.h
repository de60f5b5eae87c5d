#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

namespace fortsack {

/// A trigger that remembers that one of our soldiers reached it.
class Goal : public Component, public IInitializable {
public:
    void Wake() override;
    void Init() override { Reached = false; }
    void TriggerEnter(Collider& other) override;

    bool Reached = false;

private:
    int _layer = 0;
};

} // namespace fortsack

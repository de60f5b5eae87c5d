#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Node;

/// The base of the run's screens: a container switched on and off by direct calls. Every screen starts
/// hidden, and `active` mirrors the last `Show` or `Hide`.
class ViewScript : public Component {
public:
    void Describe(Fields& fields) override;
    /// Hides a screen whose container is on; one authored off just counts as hidden.
    void Wake() override;

    virtual void Show();
    virtual void Hide();

    bool active = false;

protected:
    Ref<Node> _container;
};

} // namespace fortsack

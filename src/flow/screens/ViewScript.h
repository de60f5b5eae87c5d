#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace fortsack {

class LayoutGroup;
class Node;
class UiImage;

/// The base of the run's screens: a container switched on and off by direct calls. Every screen starts
/// hidden, and `active` mirrors the last `Show` or `Hide`.
class ViewScript : public Component {
public:
    void Describe(Fields& fields) override;
    /// Hides a screen whose container is on; one authored off just counts as hidden.
    void Wake() override;

    virtual void Show();
    virtual void Hide();
    /// Dims the screen's fade image in to half opacity over a second, then counts the screen as showing.
    void ShowFade();

    bool active = false;

protected:
    Ref<Node> _container;
    /// Laid out only while the screen shows.
    Ref<LayoutGroup> _layout;
    Ref<UiImage> _fade;

private:
    Routine FadeIn();
};

} // namespace fortsack

#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Canvas;

/// The notice that the internet can't be reached. It appears as soon as the connection goes, and leaves
/// only when the connection is checked again, which a change of focus does.
class AirplaneControl : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void Update() override;
    void WhenDestroyed() override;

    /// The last notice to wake.
    static inline Ref<AirplaneControl> current;

    /// Shows the notice when offline, or hides it when it was up and the connection is back.
    void checkConnection();

    bool notReachable = false;

    /// Keys that show and hide the notice in a debug build, for trying it out.
    static constexpr char ShowKey = 'o';
    static constexpr char HideKey = 'p';

private:
    void SetShown(bool shown);

    Ref<Canvas> _airPlaneCanvas;
};

} // namespace fortsack

#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

/// Times how long no good unit has been in the camera's view; the run counts a long absence as the crowd
/// lost.
class CrowdVisibilityManager : public Component {
public:
    static inline Ref<CrowdVisibilityManager> instance;

    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }
    void Update() override;

    /// No good unit has shown for longer than the allowed seconds.
    bool HasTimedOut() const { return _timePassed > _maxOffscreenSeconds; }
    void ResetTimer() { _timePassed = 0; }

private:
    float _maxOffscreenSeconds = 1;
    float _timePassed = 0;
};

} // namespace fortsack

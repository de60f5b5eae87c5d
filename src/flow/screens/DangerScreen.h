#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

class CanvasGroup;

/// The red overlay of a survival run that pulses faster and stronger as the crowd shrinks from ten soldiers
/// to none, and fades out once it is out of danger or the level ends.
class DangerScreen : public ViewScript {
public:
    static inline Ref<DangerScreen> view;
    /// With more live soldiers than this there is no danger.
    static constexpr int DangerCount = 10;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void FixedStep() override;

    /// Aims the pulse at the crowd's size now; called whenever a soldier dies or joins.
    void UpdateDanger();
    /// The level is over: the pulse fades out.
    void DangerDone();

    float angle = 0;
    float speed = 0;
    float speedTarget = 0;
    float low = 0;
    float high = 0;
    float lowTarget = 0;
    float highTarget = 0;

private:
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace fortsack

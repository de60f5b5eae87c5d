#pragma once

#include "app/feedback/HapticTypes.h"
#include "engine/scene/Component.h"

namespace fortsack {

class TouchManager;

/// The run's haptics. Requests are coalesced: only the latest counts, and one plays at most every
/// `hapticMinTime` seconds, so a burst of events in one frame gives a single buzz.
class HapticManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;
    void Update() override;

    /// The run's manager, once it has woken.
    static inline Ref<HapticManager> instance;

    /// Asks for a preset, replacing one still waiting. Dropped in survival unless remote tuning allows it.
    void Vibrate(HapticTypes type);
    /// A medium impact, as every touch of the sand asks for.
    void Vibrate() { Vibrate(HapticTypes::MediumImpact); }

    /// At every level's clear: stops what plays. A preset on our devices is over as soon as it starts, so
    /// nothing is left playing, and a request still waiting plays as it would have.
    void CleanUp() {}

    /// One plain buzz of the device, past every switch. On the phone it is what makes the build ask for
    /// the right to vibrate; nothing in the game calls it.
    static void AddAndroidPermission();

    bool IsPending() const { return _eventRaised; }
    HapticTypes Pending() const { return _hapticType; }

private:
    Ref<TouchManager> _input;
    float _lastVibrationTime = 0;
    bool _eventRaised = false;
    HapticTypes _hapticType = HapticTypes::MediumImpact;
};

} // namespace fortsack

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LifeRef.h"

#include <vector>

namespace fortsack {

class Collider;
class SleepTimer;
class Trigger2DListener;

/// Decides when the level is won: at once when a unit crosses the final line, or once every good unit that
/// crossed the finish line has rested long enough.
class LevelEndManager : public Component {
public:
    /// The level end of the run scene.
    static inline Ref<LevelEndManager> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void FixedStep() override;

    /// Opens the ending for a new level and resets everything on it.
    void Init();

    /// The level is won.
    bool levelCompleted = false;
    /// A good unit has crossed the finish line.
    bool levelEndEntered = false;
    /// How long every recorded unit has been resting.
    float secondsPassed = 0;

private:
    void FinishLineCrossed(Collider& collider);
    void FinalLineCrossed(Collider& collider);

    float _maxSleepSeconds = 1;
    Ref<Trigger2DListener> _finishLine;
    Ref<Trigger2DListener> _finalLine;
    // The rest timers of the units that came in, each for the life it came in with: a unit that leaves play
    // and comes back as a new one no longer holds the finish.
    std::vector<LifeRef<SleepTimer>> _timers;
    std::vector<Ref<Component>> _inits;
};

} // namespace fortsack

#pragma once

namespace fortsack {

class Fields;

/// The powers' remote item: it switches the whole game between the crowd's powers and the heroes' powers.
struct PowerSettings {
    /// Hero mode: a hero of the crowd wields the selected power, chosen on the heroes screen.
    bool heroEnabled = false;
    /// The level index from which the heroes are offered.
    int unlockAtLevel = 10;
    bool useNewMissions = false;

    void Describe(Fields& fields);
};

} // namespace fortsack

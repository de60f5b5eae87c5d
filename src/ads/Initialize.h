#pragma once

namespace fortsack {

/// The ad code's start-up hook, run once just before the first scene loads.
class Initialize {
public:
    /// Makes the ad core (which starts the ad SDK) and then the main-thread dispatcher from their templates,
    /// both kept across scene loads.
    static void Initializes();
};

} // namespace fortsack

#pragma once

namespace fortsack {

/// The survival overlay that warns when the crowd runs low. Only what the unit registry calls is here so
/// far.
class DangerScreen {
public:
    /// Shows how close the crowd is to losing; without the overlay there is nothing to show.
    static void UpdateDanger() {}
};

} // namespace fortsack

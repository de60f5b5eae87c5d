#pragma once

namespace fortsack {

/// The castle meta's remote item. So far only its switch.
struct CastleSettings {
    /// The castle meta runs; otherwise the older city does.
    bool enabled = true;
};

} // namespace fortsack

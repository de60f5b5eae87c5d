#pragma once

namespace fortsack {

class Fields;

/// The castle meta's remote item. So far only its switch.
struct CastleSettings {
    void Describe(Fields& fields);

    /// The castle meta runs; otherwise the older city does.
    bool enabled = true;
};

} // namespace fortsack

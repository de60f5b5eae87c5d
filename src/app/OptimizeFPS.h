#pragma once

namespace fortsack {

/// The quality level that the frame rate sets. Only the level is here so far; without the quality service
/// the game keeps the highest, 0.
struct OptimizeFPS {
    static inline int quality = 0;
};

} // namespace fortsack

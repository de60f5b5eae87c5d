#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// One system of the frame loop as a description: one of the engine's stages, or a step added after one.
/// The engine's stages, in order: "Initialization" ("Clocks"), "FixedSteps" ("ComponentFixedSteps",
/// "Physics"), "NextFrameCalls", "Update" ("ComponentUpdates", "Routines"), "LateUpdate"
/// ("ComponentLateUpdates"), "EndOfFrame" ("Destruction", "EndOfFrameRoutines").
struct FrameLoopSystem {
    std::string type;
    /// What an added step does; empty for the engine's own stages.
    std::function<void()> run;
    std::vector<FrameLoopSystem> subSystems;
};

/// The engine's frame loop as a tree of systems, which the game reads, changes and installs again.
class FrameLoop {
public:
    /// The engine's stages with the steps installed so far.
    static FrameLoopSystem GetCurrent();
    /// Installs a description: each added step runs every frame right after the system before it in its
    /// list. Throws `std::invalid_argument` when a step follows nothing it can run after; then nothing
    /// changes.
    static void Set(const FrameLoopSystem& loop);
};

namespace PlayerLoopExtensions {

/// Puts the system right after the first one of type `afterType`, searching depth first. Returns false
/// when there is none, or when duplicates are not allowed and that list already has the system's type.
bool InsertAfter(FrameLoopSystem& loop, std::string_view afterType, FrameLoopSystem system,
                 bool allowDuplicate);

} // namespace PlayerLoopExtensions
} // namespace fortsack

#pragma once

#include "Floor.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fortsack::bench {

/// One line of the output: a figure and the reach it is judged against, at most or at least.
struct Figure {
    std::string name;
    double value = 0;
    double reach = 0;
    bool atLeast = false;
};

/// Runs one frame of the game as its host would: the engine's frame, then the draw list. Set by the caller,
/// so that the same rows run on the virtual device and in a real window.
using FrameRunner = std::function<void()>;

/// The rows measured on the real game, once it has booted and its first screen takes input. Each row
/// builds the level it needs through the game's own run driver and level builder.
class GameRows {
public:
    explicit GameRows(FrameRunner runFrame);

    /// Builds and clears `levels` levels in sequence, as a run does without playing them: the resident
    /// memory after half and all of them, the peak, the live heap's growth from a third of them on, and
    /// the median time of a clear and build.
    void Campaign(int levels, std::vector<Figure>& figures);
    /// Whole frames with that many soldiers packed in a dug channel of the first level, against the floor
    /// for as many bodies; then the heap allocations, draw calls and triangles of a frame.
    void Crowds(std::vector<Figure>& figures);
    /// Whole frames of 300 soldiers fighting 110 enemies in the first level's final zone.
    void Battle(std::vector<Figure>& figures);
    /// The 99th percentile of one frame's finger cut across fresh sand, with its meshes, colliders and
    /// bushes.
    void Stroke(std::vector<Figure>& figures);

    /// Clears the level and builds the one of that index, waiting to start, as the run driver does.
    void RebuildLevel(int index);
    /// Starts the level that waits, as the player's drag does.
    static void StartLevel();
    /// Runs frames of play for that long.
    void Play(float seconds);
    /// Digs the crowd's channel into the first level's sand, with the finger's cutter.
    static void DigChannel();
    /// Takes every good unit out of play and puts `count` soldiers packed into the channel.
    static void FillChannel(int count);
    /// Builds and starts the first level with at least `enemies` enemies in its final zone, and puts
    /// `soldiers` packed in the zone's engage area below them, in place of the running crowd.
    void StageBattle(int soldiers, int enemies);

private:
    /// The median seconds of a whole frame, after `warm` frames to settle; the last frame's allocations.
    double TimeFrames(int warm, int timed, std::uint64_t* allocations = nullptr);

    /// The soldier's body as the first level's running crowd has it, read once.
    const BodyRecipe& Recipe();
    /// Sets the camera over the staged crowd, where following it would have brought it.
    void BringTheCamera();
    /// The floor for that many bodies.
    double Floor(int bodies);

    FrameRunner _runFrame;
    std::optional<BodyRecipe> _recipe;
    std::vector<double> _rebuildSeconds;
};

/// The first level's crowd channel, dug up from the start area and clear of the first gate.
Channel CrowdChannel();
/// The soldier's body, as the unit template and the physics settings make it.
BodyRecipe SoldierRecipe();

} // namespace fortsack::bench

#pragma once

namespace fortsack {

/// What a mission counts.
enum class MissionType { Grass, Drowned };

class GuyController;

/// The element powers and the missions that unlock them.
class PowerManager {
public:
    /// Adds to the progress of every running mission of that type. No missions run before powers are in
    /// the game, so there is nothing to add to.
    static void IncrementMissionProgress(MissionType /*type*/, int /*amount*/) {}
    /// Tells the current power that a good unit touched an enemy; without powers there is none to tell.
    static void EnemyContact(GuyController& /*good*/, GuyController& /*bad*/) {}
};

} // namespace fortsack

#pragma once

#include <limits>

namespace fortsack {

class AudioSource;
class Node;
struct Collision;

/// A device's sound that a crowd can't turn into a roar: it plays at most once in a cooldown of game time,
/// so that hundreds of touches are heard as a few knocks.
class ThrottledSound {
public:
    /// Plays the source unless it played less than `cooldown` seconds ago; false when it stays quiet.
    bool Play(AudioSource* source, float cooldown);

private:
    float _playedAt = -std::numeric_limits<float>::infinity();
};

/// Whether any renderer of the node or below it is in the main camera's view, or there is no camera to ask.
/// A device that sounds by itself, not at a touch, is heard only where it is seen.
bool IsInView(const Node& node);

/// A unit meeting a device head on at this speed or faster, in units a second, is heard; pushing on or
/// brushing along it, as a crowd does all the time, is not.
constexpr float DeviceImpactSpeed = 1;

/// Whether the contact is a unit, of either side, running into the device at `DeviceImpactSpeed` or faster.
bool IsUnitImpact(const Collision& collision);

} // namespace fortsack

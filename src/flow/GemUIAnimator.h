#pragma once

namespace fortsack {

/// The flying gem icons. Only what the level's clear calls is here so far.
class GemUIAnimator {
public:
    /// Drops the icons still flying from the level; there are none without flying gems.
    static void CleanUpLevel() {}
    /// Flies that many gem icons, up to 60, to the counter; the gems themselves are already paid. There are
    /// no flying icons yet, so nothing flies.
    static void Blast(int /*count*/) {}
};

} // namespace fortsack

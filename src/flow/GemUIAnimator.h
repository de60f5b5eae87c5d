#pragma once

namespace fortsack {

/// The flying gem icons. Only what the level's clear calls is here so far.
class GemUIAnimator {
public:
    /// Drops the icons still flying from the level; there are none without flying gems.
    static void CleanUpLevel() {}
};

} // namespace fortsack

#pragma once

#include "engine/scene/Layers.h"

#include <string_view>

namespace fortsack {

/// The game's physics layers; 1 to 8 are the engine's own. Which of them collide is authored content.
struct LayerNumber {
    static constexpr int Default = 0;
    static constexpr int Interactable = 9;
    static constexpr int Guy = 10;
    static constexpr int Map = 11;
    static constexpr int Grass = 12;
    static constexpr int Upgrades = 13;
    static constexpr int BadGuy = 14;
    static constexpr int Gem = 15;
    static constexpr int ObstacleFloor1 = 16;
    static constexpr int ObstacleFloor2 = 17;
    static constexpr int GuyFloor1 = 18;
    static constexpr int GuyFloor2 = 19;
    static constexpr int Hidden = 20;
};

struct LayerUtils {
    /// The lowest layer from 1 to 31 in the mask; -1 when only layer 0 is set, 0 for an empty mask.
    static int ToLayerValue(LayerMask mask);
};

/// The tags that ads are shown under.
struct ConstString {
    static constexpr std::string_view settingTag = "setting";
    static constexpr std::string_view reviveTag = "revive";
    static constexpr std::string_view successTag = "success";
    static constexpr std::string_view inters_tag_old = "inters_tag_old";
    static constexpr std::string_view inters_tag_half_id = "inters_tag_half_id";
    static constexpr std::string_view inters_tag_full_id = "inters_tag_full_id";
    static constexpr std::string_view inters_tag_native_id = "inters_tag_native_id";
};

} // namespace fortsack

#pragma once

#include "engine/content/Fields.h"

namespace fortsack {

inline constexpr int LayerCount = 32;

/// A set of node layers. In content, a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// The number of the layer that content names, from the asset "Settings/Layers".
int ReadLayer(const Reader& reader);

template <>
struct Codec<LayerMask> {
    static void Read(const Reader& reader, LayerMask& mask);
};

} // namespace fortsack

#pragma once

#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

namespace fortsack::testing {

/// For pictures of things that stand on the track: a strip of sand between grass banks, under the sun. The
/// real track is the level's, which these tests don't build.
inline void BuildPictureTrack(float centreY = 20, float length = 50, float sandWidth = 6) {
    auto ground = std::make_shared<Model>();
    Model::Part sand;
    sand.position = {0, centreY, 0.25f};
    sand.scale = {sandWidth, length, 0.5f};
    sand.color = Color::Hex(0xEBCB8B);
    Model::Part bank = sand;
    bank.position = {-(sandWidth / 2 + 4), centreY, -0.05f};
    bank.scale = {8, length, 0.7f};
    bank.color = Color::Hex(0x6FCF4B);
    Model::Part otherBank = bank;
    otherBank.position.x = sandWidth / 2 + 4;
    ground->parts = {sand, bank, otherBank};
    ground->Bake();
    Node::Create("Ground").Add<MeshRenderer>().mesh = ground;
    Node& sun = Node::Create("Sun");
    sun.SetLocalRotation(Euler(-15, 45, 0));
    sun.Add<Light>();
}

/// How many pixels of a picture lie near a colour: within `tolerance` summed over red, green and blue.
inline int CountPixelsNear(SDL_Surface& image, Color color, int tolerance) {
    int count = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(image.pixels);
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(pixels + y * image.pitch + x * 4), image.format, &r,
                       &g, &b);
            if (std::abs(r - color.r * 255) + std::abs(g - color.g * 255) + std::abs(b - color.b * 255) <
                static_cast<float>(tolerance))
                ++count;
        }
    return count;
}

} // namespace fortsack::testing

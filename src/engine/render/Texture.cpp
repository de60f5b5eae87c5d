/*
 * Makes a texture for a camera to draw into, with a size but no pixels.
 */
#include "engine/render/Texture.h"

namespace fortsack {

std::shared_ptr<Texture> Texture::MakeRendered(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->format = Format::Rendered;
    texture->width = width;
    texture->height = height;
    return texture;
}

} // namespace fortsack

#pragma once

#include "engine/ui/UiGraphic.h"

#include <memory>

namespace fortsack {

struct Texture;

/// A whole texture drawn in its node's rectangle, stretched to it: such as one that a camera draws into.
/// Without a texture it draws nothing.
class UiRawImage : public UiGraphic {
public:
    void Paint(UiPainter& painter) override;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace fortsack

/*
 * Swaps a node's mesh, material and scale to suit the current theme. Wake must run before Init,
 * because it stores the authored look that Init falls back on.
 */
#include "gameplay/level/sections/ThemedMesh.h"

#include "engine/content/Registered.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/level/ThemeManager.h"

#include <stdexcept>

namespace fortsack {

void ThemedLook::Describe(Fields& fields) {
    fields.Required("mesh", mesh);
    fields("material", material);
    fields("scale", scale);
}

void ThemedMesh::Describe(Fields& fields) {
    fields.Required("looks", _looks);
}

void ThemedMesh::Check() const {
    for (const auto& [theme, look] : _looks) {
        // Init looks entries up by the enum's name, so a misspelt key would never be found; it is
        // refused here instead.
        if (!ParseEnum<ThemeType>(theme))
            throw std::invalid_argument("looks." + theme + ": not a theme");
        if (!look.mesh)
            throw std::invalid_argument("looks." + theme + ".mesh: a themed look needs a mesh");
    }
}

void ThemedMesh::Wake() {
    _renderer = &GetNode().Get<MeshRenderer>();
    // Copied before Init first overwrites the renderer, or the authored look would be lost.
    _authored = {_renderer->mesh, _renderer->material, GetNode().LocalScale()};
}

void ThemedMesh::Init() {
    if (!_renderer)
        return;
    const auto found = _looks.find(EnumName(ThemeManager::theme));
    // Mesh, material and scale are all put back, so nothing of an earlier level's theme lingers.
    if (found == _looks.end()) {
        _renderer->mesh = _authored.mesh;
        _renderer->material = _authored.material;
        GetNode().SetLocalScale(_authored.scale);
        return;
    }
    const ThemedLook& look = found->second;
    _renderer->mesh = look.mesh;
    _renderer->material = look.material ? look.material : _authored.material;
    GetNode().SetLocalScale(look.scale);
}

template class Registered<ThemedMesh>;

} // namespace fortsack

#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/level/IInitializable.h"

#include <map>
#include <memory>
#include <string>

namespace fortsack {

class Material;
class Mesh;
class MeshRenderer;

/// How a themed prop looks in one theme.
struct ThemedLook {
    void Describe(Fields& fields);

    std::shared_ptr<Mesh> mesh;
    /// None keeps the authored material.
    std::shared_ptr<Material> material;
    /// The node's scale in that theme.
    Vec3 scale{1};
};

/// A prop of the shared section frame (a tree of the meadow, say) that takes the look of the level's theme
/// whenever its section is set up for a level: the mesh, material and scale given for the current theme, or
/// the node's own authored look in a theme that the map leaves out.
class ThemedMesh : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    /// Every key is a theme's name and every look has a mesh.
    void Check() const override;
    /// Remembers the authored look of its node's `MeshRenderer`, which themes without an entry go back to.
    void Wake() override;
    /// Dresses the node for `ThemeManager::theme`.
    void Init() override;

private:
    struct Authored {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Vec3 scale{1};
    };

    std::map<std::string, ThemedLook> _looks;
    MeshRenderer* _renderer = nullptr;
    Authored _authored;
};

} // namespace fortsack

#include "gameplay/level/sand/DiggableSand.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/level/sand/Poly.h"

#include <stdexcept>

namespace fortsack {

template class Registered<DiggableSand>;

void DiggableSand::Describe(Fields& fields) {
    fields("resolutionX", _resolutionX);
    fields("resolutionY", _resolutionY);
}

Poly* DiggableSand::Cell(int vx, int vy) const {
    if (vx < 0 || vy < 0 || vx >= _resolutionX || vy >= _resolutionY)
        return nullptr;
    return polyGrid[static_cast<std::size_t>(vy * _resolutionX + vx)].Get();
}

void DiggableSand::BuildSand() {
    polyGrid.assign(static_cast<std::size_t>(_resolutionX * _resolutionY), {});
    PrefabManager* pools = PrefabManager::instance;
    const Node* prefab = pools ? pools->GetPrefab(PolyPath) : nullptr;
    if (!prefab)
        throw std::runtime_error("the sand can't be laid without its cell template");
    WorldObject* world = WorldObject::instance;
    Node* parent = world ? world->bushParentNode.Get() : nullptr;
    for (int vy = 0; vy < _resolutionY; ++vy)
        for (int vx = 0; vx < _resolutionX; ++vx) {
            Node& node = prefab->Clone(parent, Vec3(0));
            node.name = "Poly";
            Poly* cell = node.Find<Poly>();
            if (!cell)
                throw std::runtime_error(fmt::format("{} has no Poly", PolyPath));
            cell->CreateMeshAt(vx, vy);
            polyGrid[static_cast<std::size_t>(vy * _resolutionX + vx)] = cell;
            cell->UpdateBushes(vy == 0);
        }
}

void DiggableSand::CleanUp() {
    // Pieces split off by cuts are not in the grid but hold bushes of the pool just the same, so every cell
    // under the bush parent lets go of its own.
    WorldObject* world = WorldObject::instance;
    if (Node* parent = world ? world->bushParentNode.Get() : nullptr) {
        for (Poly* cell : parent->AllInChildren<Poly>(Search::All))
            cell->CleanUp();
    } else {
        for (const Ref<Poly>& cell : polyGrid)
            if (Poly* alive = cell)
                alive->CleanUp();
    }
}

} // namespace fortsack

/*
 * Lays the sand as separate cell nodes and draws them through meshes merged by section. BuildSand
 * makes the sections first, because a cell reports to CellChanged as soon as it builds its mesh,
 * and reports are dropped while there are no sections. CellChanged files the cell under its row's
 * section and marks that section. LateUpdate then rebuilds each marked section once from its
 * cells' own meshes, however many cuts the frame brought.
 */
#include "gameplay/level/sand/DiggableSand.h"

#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pools/PrefabManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/level/sand/Poly.h"

#include <algorithm>
#include <stdexcept>

namespace fortsack {

template class Registered<DiggableSand>;

void DiggableSand::Describe(Fields& fields) {
    fields("resolutionX", _resolutionX);
    fields("resolutionY", _resolutionY);
}

// Cells are stored row by row: with 6 columns, (2, 3) is at 3 * 6 + 2 = 20. Outside the grid the
// answer is null; inside it, BuildSand must have sized the grid first.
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
    LaySections(parent);
    for (int vy = 0; vy < _resolutionY; ++vy)
        for (int vx = 0; vx < _resolutionX; ++vx) {
            Node& node = prefab->Clone(parent, Vec3(0));
            node.name = "Poly";
            Poly* cell = node.Find<Poly>();
            if (!cell)
                throw std::runtime_error(fmt::format("{} has no Poly", PolyPath));
            // Must come before UpdateBushes, which finds the edges from the px, py and path set
            // here.
            cell->CreateMeshAt(vx, vy);
            polyGrid[static_cast<std::size_t>(vy * _resolutionX + vx)] = cell;
            cell->UpdateBushes(vy == 0);
        }
}

void DiggableSand::LaySections(Node* parent) {
    _sections.clear();
    // The manager is used unchecked, since BuildSand has already thrown if there is none.
    const Node* prefab = PrefabManager::instance->GetPrefab(SectionPath);
    if (!prefab)
        throw std::runtime_error("the sand can't be drawn without its section template");
    // Rounded up so that leftover rows get a section: 62 rows give 65 / 4 = 16, the last with two
    // rows.
    const int count = (_resolutionY + RowsPerSection - 1) / RowsPerSection;
    _sections.resize(static_cast<std::size_t>(count));
    for (Section& section : _sections) {
        // Sections sit at the origin, so that their meshes are in world units like the cells'; they lie
        // under the same parent, so the level's clear takes them too.
        Node& node = prefab->Clone(parent, Vec3(0));
        MeshRenderer* top = node.Find<MeshRenderer>();
        Node* wallsNode = node.FindChild("Walls");
        MeshRenderer* walls = wallsNode ? wallsNode->Find<MeshRenderer>() : nullptr;
        if (!top || !walls)
            throw std::runtime_error(fmt::format("{} needs a MeshRenderer and one on Walls", SectionPath));
        // Each section needs meshes of its own, as RefreshSections clears and refills them.
        top->mesh = std::make_shared<Mesh>();
        walls->mesh = std::make_shared<Mesh>();
        section.top = top;
        section.walls = walls;
    }
}

void DiggableSand::CellChanged(Poly& cell) {
    if (_sections.empty())
        return;
    // Row 13 falls in section 13 / 4 = 3; the clamp keeps any other row within the list.
    const int index = std::clamp(cell.py / RowsPerSection, 0, static_cast<int>(_sections.size()) - 1);
    // A cell is added only when its section differs from the one it remembers, so repeated cuts
    // don't list it twice. One first reported under another row moves over here, and its old
    // section is redrawn without it.
    if (cell._section != index) {
        if (cell._section >= 0 && cell._section < static_cast<int>(_sections.size())) {
            Section& old = _sections[static_cast<std::size_t>(cell._section)];
            std::erase_if(old.cells, [&cell](const Ref<Poly>& each) { return each.Get() == &cell; });
            old.changed = true;
        }
        _sections[static_cast<std::size_t>(index)].cells.emplace_back(&cell);
        cell._section = index;
    }
    _sections[static_cast<std::size_t>(index)].changed = true;
}

void DiggableSand::LateUpdate() {
    RefreshSections();
}

void DiggableSand::RefreshSections() {
    for (Section& section : _sections) {
        if (!section.changed)
            continue;
        section.changed = false;
        MeshRenderer* top = section.top;
        MeshRenderer* walls = section.walls;
        if (!top || !walls || !top->mesh || !walls->mesh)
            continue;
        top->mesh->Clear();
        walls->mesh->Clear();
        // Destroyed cells are dropped first, because the loop below dereferences each entry
        // unchecked.
        std::erase_if(section.cells, [](const Ref<Poly>& cell) { return !cell; });
        for (const Ref<Poly>& each : section.cells) {
            const Poly& cell = *each;
            // A switched-off cell is skipped but stays listed, so it can be drawn again after a
            // later report.
            if (!cell.GetNode().IsActiveInHierarchy() || !cell.mesh || !cell.bevelMesh)
                continue;
            Merge(*top->mesh, *cell.mesh);
            Merge(*walls->mesh, *cell.bevelMesh);
        }
        top->mesh->MarkChanged();
        walls->mesh->MarkChanged();
    }
}

// Appends one mesh to another, shifting its indices past the vertices already there: after 40
// positions, triangle 0, 1, 2 becomes 40, 41, 42. The offset must be taken before the positions
// are added.
void DiggableSand::Merge(Mesh& into, const Mesh& from) {
    const auto first = static_cast<std::uint32_t>(into.positions.size());
    into.positions.insert(into.positions.end(), from.positions.begin(), from.positions.end());
    into.normals.insert(into.normals.end(), from.normals.begin(), from.normals.end());
    into.colors.insert(into.colors.end(), from.colors.begin(), from.colors.end());
    for (const std::uint32_t index : from.indices)
        into.indices.push_back(first + index);
}

void DiggableSand::CleanUp() {
    // Pieces split off by cuts are not in the grid but hold bushes of the pool just the same, so every cell
    // under the bush parent lets go of its own.
    WorldObject* world = WorldObject::instance;
    if (Node* parent = world ? world->bushParentNode.Get() : nullptr) {
        for (Poly* cell : parent->AllInChildren<Poly>(Search::All))
            cell->CleanUp();
    } else {
        // Without a bush parent only the grid's cells can be reached; entries whose cell is gone
        // are skipped.
        for (const Ref<Poly>& cell : polyGrid)
            if (Poly* alive = cell)
                alive->CleanUp();
    }
}

} // namespace fortsack

#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class Mesh;
class MeshRenderer;
class Node;
class Poly;

/// Lays the level's sand as a grid of square cells over the track, x from -3 to 3 and y from -2 to 60, at
/// every level build. The cells of a few rows are drawn together, as one top and one set of walls, so the
/// sand is a few draws instead of hundreds and shows no seams.
class DiggableSand : public Component {
public:
    /// The template of a cell, and of what draws a section of rows.
    static constexpr const char* PolyPath = "Level/Sand/Poly";
    static constexpr const char* SectionPath = "Level/Sand/Rows";
    /// Rows of cells drawn together.
    static constexpr int RowsPerSection = 4;

    static inline Ref<DiggableSand> instance;

    void Describe(Fields& fields) override;
    void Wake() override { instance = this; }
    /// Draws again the sections whose cells changed this frame.
    void LateUpdate() override;

    /// Lays a fresh grid under the world's bush parent; only the nearest row shows bushes.
    void BuildSand();
    /// Lets every cell of the level go of its meshes and bushes, split-off pieces included; the level's
    /// clear destroys the cells themselves.
    void CleanUp();

    int ResolutionX() const { return _resolutionX; }
    int ResolutionY() const { return _resolutionY; }
    /// The cell laid at (vx, vy), while it lives.
    Poly* Cell(int vx, int vy) const;

    /// A cell was laid, cut or switched off: its section is drawn again at the end of the frame.
    void CellChanged(Poly& cell);
    /// Draws again every section whose cells changed.
    void RefreshSections();

    std::vector<Ref<Poly>> polyGrid;

private:
    struct Section {
        Ref<MeshRenderer> top;
        Ref<MeshRenderer> walls;
        std::vector<Ref<Poly>> cells;
        bool changed = false;
    };

    void LaySections(Node* parent);
    static void Merge(Mesh& into, const Mesh& from);

    std::vector<Section> _sections;
    int _resolutionX = 6;
    int _resolutionY = 62;
};

} // namespace fortsack

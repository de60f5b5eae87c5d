#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

#include <vector>

namespace fortsack {

class ClippableTerrain;
class IClipInitializable;
class IInitializable;
class SpawnZone;

BOOST_DEFINE_ENUM_CLASS(SectionType, Initial, Mid, Final)

/// The root of one authored slice of track: it tells the level builder its length and kind, and sets up
/// what it holds once placed.
class Section : public Component {
public:
    /// The width of track that every section is authored for.
    static constexpr float Width = 7;

    void Describe(Fields& fields) override;
    /// A section is at least 1 long.
    void Check() const override;
    /// Finds its pre-dug shapes, spawn zones and parts to set up, among its active descendants.
    void Wake() override;
    /// Moves below the world's section parent.
    void Start() override;

    /// Digs its shapes into the fresh sand, switches its pickups back on and sets up its parts.
    void Init(ClippableTerrain* terrain);
    /// Digs each of its shapes into the sand, measured from the terrain.
    void Clip(ClippableTerrain* terrain, int fingerId);
    /// Switches the pickups of its spawn zones back on.
    void ResetSpawnZones();
    /// Sets up its gates, coins, goals and the like.
    void InitializeInitializable();

    /// Its length along the track.
    float Height() const { return static_cast<float>(_height); }

    SectionType sectionType = SectionType::Mid;
    /// When positive, the enemy count of the level's final battle.
    int finalBZEnemies = 0;

private:
    int _height = 20;
    std::vector<SpawnZone*> _spawnZone;
    std::vector<IClipInitializable*> _clippers;
    std::vector<IInitializable*> _initializable;
};

} // namespace fortsack

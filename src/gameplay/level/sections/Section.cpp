/*
 * Gathers a section's shapes, spawn zones and parts once in Wake, then sets them up for a level
 * through Init, which digs first, resets pickups next and initialises the parts last.
 */
#include "gameplay/level/sections/Section.h"

#include "engine/content/Registered.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/spawners/SpawnZone.h"
#include "gameplay/level/IInitializable.h"
#include "gameplay/level/sand/ClipShapes.h"
#include "gameplay/level/sand/ClippableTerrain.h"

#include <stdexcept>

namespace fortsack {

void Section::Describe(Fields& fields) {
    fields("sectionType", sectionType);
    fields("height", _height);
    fields("finalBZEnemies", finalBZEnemies);
}

void Section::Check() const {
    if (_height < 1)
        throw std::invalid_argument("height: a section is at least 1 long");
}

// Keeps plain pointers to what it finds at this moment; descendants added later are not set up.
void Section::Wake() {
    _spawnZone = GetNode().AllInChildren<SpawnZone>();
    _clippers = GetNode().AllInChildren<IClipInitializable>();
    _initializable = GetNode().AllInChildren<IInitializable>();
}

void Section::Start() {
    if (WorldObject* world = WorldObject::instance; world && world->sectionParentNode)
        GetNode().SetParent(world->sectionParentNode.Get());
}

void Section::Init(ClippableTerrain* terrain) {
    Clip(terrain, 0);
    ResetSpawnZones();
    InitializeInitializable();
}

void Section::Clip(ClippableTerrain* terrain, int fingerId) {
    // Without a terrain the shapes are still initialised, against an origin of zero, but nothing
    // is dug.
    const Vec2 origin = terrain ? terrain->GetPosition() : Vec2(0);
    for (IClipInitializable* shape : _clippers) {
        // The shape is given its origin before the terrain cuts with it, so the cut uses the
        // present placement.
        shape->Init(origin);
        if (terrain)
            terrain->ExecuteClip(*shape, fingerId);
    }
}

void Section::ResetSpawnZones() {
    for (SpawnZone* zone : _spawnZone)
        zone->ResetSpawners();
}

void Section::InitializeInitializable() {
    for (IInitializable* part : _initializable)
        part->Init();
}

template class Registered<Section>;

} // namespace fortsack

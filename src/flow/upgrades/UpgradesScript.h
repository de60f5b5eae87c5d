#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class Material;
class MeshRenderer;

/// The offer's preview of one weapon or one armour by level.
class UpgradesScript : public Component {
public:
    /// Levels of one weapon or armour model before the next model takes over.
    static constexpr int WeaponSteps = 5;
    static constexpr int ArmorSteps = 3;
    static constexpr int ArmorColours = 5;
    /// From this defence level on, the later armour models are shown.
    static constexpr int LateArmorLevel = 16;

    void Describe(Fields& fields) override;

    /// Shows only the weapon of that attack level, in its colour.
    void SetupAttack(int attackLevel);
    /// Shows only the armour of that defence level, in its colour.
    void SetupDefense(int defenseLevel);

    int armorLevel = 0;
    int armorIndex = 0;
    int weaponIndex = 0;
    int weaponLevel = 0;

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Ref<MeshRenderer>> armors;
    std::vector<Ref<MeshRenderer>> weapons;

private:
    void HideAll();
    /// Shows the model at `index` with the material at `material`; missing entries show nothing.
    static void ShowModel(const std::vector<Ref<MeshRenderer>>& models, int index,
                          const std::vector<std::shared_ptr<Material>>& materials, int material);
};

} // namespace fortsack

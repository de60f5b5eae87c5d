/*
 * Splits an upgrade level into a model index and a material index and shows that one model. Both
 * setups hide every weapon and armour first, so the latest call decides what is seen, and both
 * draw on the same materials list.
 */
#include "flow/upgrades/UpgradesScript.h"

#include "engine/content/Registered.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace fortsack {

template class Registered<UpgradesScript>;

void UpgradesScript::Describe(Fields& fields) {
    fields("materials", materials);
    fields("armors", armors);
    fields("weapons", weapons);
}

void UpgradesScript::HideAll() {
    for (auto* list : {&armors, &weapons})
        for (const Ref<MeshRenderer>& model : *list)
            if (model)
                model->GetNode().SetActive(false);
}

void UpgradesScript::ShowModel(const std::vector<Ref<MeshRenderer>>& models, int index,
                               const std::vector<std::shared_ptr<Material>>& materials, int material) {
    if (index < 0 || index >= static_cast<int>(models.size()) || !models[index])
        return;
    MeshRenderer& model = *models[index];
    model.GetNode().SetActive(true);
    // An index outside the list leaves the model with the material it already had.
    if (material >= 0 && material < static_cast<int>(materials.size()))
        model.material = materials[material];
}

void UpgradesScript::SetupAttack(int attackLevel) {
    HideAll();
    // Attack level 13 gives weapon 2 (13 / 5) with material 3 (13 % 5).
    weaponIndex = attackLevel / WeaponSteps;
    weaponLevel = attackLevel % WeaponSteps;
    ShowModel(weapons, weaponIndex, materials, weaponLevel);
}

void UpgradesScript::SetupDefense(int defenseLevel) {
    HideAll();
    // Level 7 gives armour 1 with material 2; level 20 gives armour 5 (2 + 3) with material 1 (6 %
    // 5).
    armorLevel = (defenseLevel / ArmorSteps) % ArmorColours;
    armorIndex = defenseLevel % ArmorSteps + (defenseLevel < LateArmorLevel ? 0 : ArmorSteps);
    ShowModel(armors, armorIndex, materials, armorLevel);
}

} // namespace fortsack

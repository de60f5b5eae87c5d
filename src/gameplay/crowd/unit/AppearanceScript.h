#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class GuyController;
class Material;
class MeshRenderer;
class ParticleSystem;

/// A unit's visible body, dressed from its attack and defence levels: one weapon and its colour from the
/// attack level, armour, helmet and shield of four tiers from the defence level. A piece the player has just
/// upgraded pops.
class AppearanceScript : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dresses the look. `cuteAnyway` wears the tiered pieces even when the rounded body is switched off.
    void Setup(int attackLevel, int defenseLevel, bool isGood, bool cuteAnyway);
    /// Binds the motion of the look's parts to the unit that wears it now.
    void BindTo(GuyController& guy);

    /// Its bounds decide whether the unit is on screen.
    Ref<MeshRenderer> head;
    Ref<MeshRenderer> body;
    /// An archer's bow: the arrow leaves from it, and its parent carries the bow animation.
    Ref<MeshRenderer> bow;
    std::vector<Ref<MeshRenderer>> weapons;
    std::vector<Ref<MeshRenderer>> armorParts;
    std::vector<Ref<MeshRenderer>> weaponParts;
    /// Colours of the tiers.
    std::vector<std::shared_ptr<Material>> materials;
    Ref<MeshRenderer> helmet1, helmet2, helmet3, helmet4;
    Ref<MeshRenderer> armor1, armor2, armor3, armor4;
    Ref<MeshRenderer> shield1, shield2, shield3, shield4;
    /// Emitted over a piece as it pops.
    Ref<ParticleSystem> party;
    /// Set by the upgrade screen before dressing, to pop the new piece; every dressing clears them.
    bool UpgradedDefense = false;
    bool UpgradedAttack = false;
    /// The weapon shown last.
    Ref<MeshRenderer> ActiveWeapon;

    /// Weapon and material of an attack level; the cohort "Counter187" steps through them the other way.
    struct WeaponChoice {
        int weapon;
        int material;
    };
    static WeaponChoice ChooseWeapon(int attackLevel, int weaponCount, bool counter187 = false);
    /// The armour, helmet and shield tiers of a defence level.
    struct Tiers {
        int armor, helmet, shield;
    };
    static Tiers ChooseTiers(int defenseLevel, bool isGood);

private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        int materialIndex;
    };
    /// The piece of a tier and the material index it wears; absent tiers give no renderer.
    Piece TierPiece(int tier, const Ref<MeshRenderer>& first, const Ref<MeshRenderer>& second,
                    const Ref<MeshRenderer>& third, const Ref<MeshRenderer>& fourth) const;
    std::shared_ptr<Material> MaterialAt(int index) const;
    void Pop(MeshRenderer& piece);
    Routine PopRoutine(Ref<MeshRenderer> piece);
};

} // namespace fortsack

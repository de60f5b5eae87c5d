/*
 * Dresses a unit by hiding its pieces and then showing those its levels call for. Setup turns the
 * attack level into a weapon and colour, and the defence level into three tiers, each of which
 * picks a piece and a material index. The upgrade flags must be set before Setup, which uses them
 * to start pops and then clears them. A pop runs on as a routine over several frames after Setup
 * has returned.
 */
#include "gameplay/crowd/unit/AppearanceScript.h"

#include "app/KvGameGlobals.h"
#include "commons/math/KvLerp.h"
#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "gameplay/crowd/unit/LookMotion.h"
#include "services/LumoQuib.h"

#include <algorithm>

namespace fortsack {

namespace {

// Growing and shrinking take this long each, so a whole pop lasts about 0.2 seconds.
constexpr float PopHalfSeconds = 0.1f;
constexpr float PopScale = 1.5f;
constexpr int PopParticles = 10;
/// The cohort "Counter187" wears each weapon in five colours before the next.
constexpr int MaterialsPerWeapon = 5;
/// Defence levels per tier: the crowd's gear changes every few levels, the enemies' far more slowly.
constexpr int GoodTierStep = 3, BadTierStep = 15;
/// The tiers at which the second, third and fourth piece of a kind take over.
constexpr int SecondPiece = 6, ThirdPiece = 11, FourthPiece = 16;
/// Which piece a defence upgrade pops, by the new level modulo 3.
constexpr int PopArmour = 1, PopHelmet = 2, PopShield = 0;

// Pieces left unassigned are skipped. Switching the node rather than the renderer takes the
// piece's children along.
void Show(const Ref<MeshRenderer>& renderer, bool shown) {
    if (renderer)
        renderer->GetNode().SetActive(shown);
}

} // namespace

void AppearanceScript::Describe(Fields& fields) {
    fields("head", head);
    fields("body", body);
    fields("bow", bow);
    fields("weapons", weapons);
    fields("armorParts", armorParts);
    fields("weaponParts", weaponParts);
    fields("materials", materials);
    fields("helmet1", helmet1);
    fields("helmet2", helmet2);
    fields("helmet3", helmet3);
    fields("helmet4", helmet4);
    fields("armor1", armor1);
    fields("armor2", armor2);
    fields("armor3", armor3);
    fields("armor4", armor4);
    fields("shield1", shield1);
    fields("shield2", shield2);
    fields("shield3", shield3);
    fields("shield4", shield4);
    fields("party", party);
}

// By default each level changes the weapon, and the colour moves on after a full round: with 4
// weapons, level 6 gives weapon 2 in colour 1. For the cohort the colour changes first, so level 6
// gives weapon 6 / 5 = 1 in colour 6 % 5 = 1. That index can pass the end of the weapon list,
// which Setup caps.
AppearanceScript::WeaponChoice AppearanceScript::ChooseWeapon(int attackLevel, int weaponCount,
                                                              bool counter187) {
    const int a = std::min(KvGameGlobals::upgradeMaxAttack, attackLevel);
    if (counter187)
        return {a / MaterialsPerWeapon, a % MaterialsPerWeapon};
    // Guards the division below; -1 tells Setup to show no weapon.
    if (weaponCount <= 0)
        return {-1, 0};
    return {a % weaponCount, a / weaponCount};
}

// The offsets make the crowd's pieces take turns: level 1 brings the first armour, level 2 the
// first helmet, level 3 the first shield. The pop remainders 1, 2 and 0 depend on this order, so
// change them together. Enemies reach the same first tiers at levels 5, 10 and 15.
AppearanceScript::Tiers AppearanceScript::ChooseTiers(int defenseLevel, bool isGood) {
    const int d = std::min(KvGameGlobals::upgradeMaxDefense, defenseLevel);
    const int k = isGood ? GoodTierStep : BadTierStep;
    // Armour comes a little ahead of the helmet, and the helmet ahead of the shield.
    return {isGood ? (d + 2) / k : (d + 10) / k, isGood ? (d + 1) / k : (d + 5) / k, d / k};
}

// Returns null when no materials are authored; Setup then leaves the pieces' materials as they
// are.
std::shared_ptr<Material> AppearanceScript::MaterialAt(int index) const {
    // A level beyond the authored colours wears the last one rather than failing.
    if (materials.empty())
        return nullptr;
    return materials[std::clamp(index, 0, static_cast<int>(materials.size()) - 1)];
}

// Each of the first three pieces covers five tiers, with index 0 to 4: tier 8 gives the second
// piece and index 8 - 6 = 2. From tier 16 the index keeps growing, and MaterialAt limits it. Tier
// 0 still returns the first piece, which Setup hides.
AppearanceScript::Piece AppearanceScript::TierPiece(int tier, const Ref<MeshRenderer>& first,
                                                    const Ref<MeshRenderer>& second,
                                                    const Ref<MeshRenderer>& third,
                                                    const Ref<MeshRenderer>& fourth) const {
    if (tier >= FourthPiece)
        return {fourth, tier - FourthPiece};
    if (tier >= ThirdPiece)
        return {third, tier - ThirdPiece};
    if (tier >= SecondPiece)
        return {second, tier - SecondPiece};
    return {first, std::max(0, tier - 1)};
}

void AppearanceScript::Setup(int attackLevel, int defenseLevel, bool isGood, bool cuteAnyway) {
    // The look can be dressed again at other levels, so earlier pieces must go before new ones are
    // shown.
    for (const auto& weapon : weapons)
        Show(weapon, false);
    for (const auto& part : armorParts)
        Show(part, false);
    for (const auto& piece : {helmet1, helmet2, helmet3, helmet4, armor1, armor2, armor3, armor4, shield1,
                              shield2, shield3, shield4})
        Show(piece, false);

    const bool live = GetNode().IsActiveInHierarchy();
    const int weaponCount = static_cast<int>(weapons.size());
    const WeaponChoice choice =
        ChooseWeapon(attackLevel, weaponCount, LumoQuib::GetPlayerCohort() == "Counter187");
    // A level beyond the authored weapons wears the last one.
    const int shown = std::min(choice.weapon, weaponCount - 1);
    // The first colour stands in for the weapon parts when no weapon is shown.
    std::shared_ptr<Material> weaponMaterial = MaterialAt(0);
    if (shown >= 0 && weapons[shown]) {
        const Ref<MeshRenderer>& weapon = weapons[shown];
        Show(weapon, true);
        weaponMaterial = MaterialAt(choice.material);
        ActiveWeapon = weapon;
        if (UpgradedAttack && live)
            Pop(*weapon);
    }

    const Tiers tiers = ChooseTiers(defenseLevel, isGood);
    const int d = std::min(KvGameGlobals::upgradeMaxDefense, defenseLevel);
    // The bare body gives way at the first armour tier: for the crowd it shows at level 0 and is
    // hidden from level 1.
    if (!KvGameGlobals::cuteUpgradeBody && body)
        Show(body, tiers.armor < 1);

    if (cuteAnyway || KvGameGlobals::cuteBody) {
        const auto dress = [&](int tier, Piece piece, int popRemainder, bool tint) {
            if (!piece.renderer)
                return;
            Show(piece.renderer, tier > 0);
            if (tint && isGood && MaterialAt(piece.materialIndex))
                piece.renderer->material = MaterialAt(piece.materialIndex);
            // At level 7 the remainder is 1, so the armour pops, its tier having just risen from 2
            // to 3.
            if (tier > 0 && d % GoodTierStep == popRemainder && UpgradedDefense && live)
                Pop(*piece.renderer);
        };
        const Piece armour = TierPiece(tiers.armor, armor1, armor2, armor3, armor4);
        dress(tiers.armor, armour, PopArmour, false);
        if (isGood) {
            const std::shared_ptr<Material> armourMaterial = MaterialAt(armour.materialIndex);
            for (const auto& part : armorParts)
                if (part && armourMaterial)
                    part->material = armourMaterial;
            for (const auto& part : weaponParts)
                if (part && weaponMaterial)
                    part->material = weaponMaterial;
        }
        dress(tiers.helmet, TierPiece(tiers.helmet, helmet1, helmet2, helmet3, helmet4), PopHelmet, true);
        dress(tiers.shield, TierPiece(tiers.shield, shield1, shield2, shield3, shield4), PopShield, true);
    }
    // Cleared even if nothing popped, so an upgrade dressed on an inactive look does not pop at a
    // later dressing.
    UpgradedDefense = false;
    UpgradedAttack = false;
}

void AppearanceScript::Pop(MeshRenderer& piece) {
    if (KvGameGlobals::upradeBounce)
        StartRoutine(PopRoutine(&piece));
}

Routine AppearanceScript::PopRoutine(Ref<MeshRenderer> piece) {
    const Vec3 start = piece->GetNode().LocalScale();
    for (float from = Time::Now(), t = 0; t < PopHalfSeconds; t = Time::Now() - from) {
        piece->GetNode().SetLocalScale(start * KvLerp::EaseOutBounce(1.f, PopScale, t, PopHalfSeconds));
        co_await WaitEndOfFrame();
        // The piece may have gone while the routine was waiting, so it is checked again before
        // each further use.
        if (!piece)
            co_return;
    }
    // The burst comes at the peak, between growing and shrinking, and takes the piece's mesh as
    // its shape.
    if (party) {
        Node& burst = party->GetNode();
        burst.SetPosition(piece->GetNode().Position());
        burst.SetRotation(piece->GetNode().Rotation());
        burst.SetLocalScale(piece->GetNode().LocalScale());
        party->shape = ParticleShape::Mesh;
        party->shapeMesh = piece->mesh;
        party->Emit(PopParticles);
    }
    for (float from = Time::Now(), t = 0; t < PopHalfSeconds; t = Time::Now() - from) {
        piece->GetNode().SetLocalScale(start * KvLerp::EaseInCubic(PopScale, 1.f, t, PopHalfSeconds));
        co_await WaitEndOfFrame();
        if (!piece)
            co_return;
    }
    // The loop ends without a step at exactly full time, so the starting scale is restored here.
    piece->GetNode().SetLocalScale(start);
}

void AppearanceScript::BindTo(GuyController& guy) {
    for (RotateGuy* rotate : GetNode().AllInChildren<RotateGuy>(Search::All))
        rotate->Bind(guy);
    for (Oscillator* oscillator : GetNode().AllInChildren<Oscillator>(Search::All))
        oscillator->Bind(guy);
    for (ArcherAnim* archer : GetNode().AllInChildren<ArcherAnim>(Search::All))
        archer->Bind(guy);
}

template class Registered<AppearanceScript>;

} // namespace fortsack

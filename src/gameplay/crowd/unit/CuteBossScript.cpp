/*
 * Plays a boss's attack as an animator trigger with a combat effect and a push on its unit. One
 * flag spans the attack: Attack sets it and ignores further calls until AttackDone or Init clears
 * it.
 */
#include "gameplay/crowd/unit/CuteBossScript.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/math/Random.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/ThemeManager.h"

namespace fortsack {

void CuteBossScript::Describe(Fields& fields) {
    fields("cuteAnimator", cuteAnimator);
    // Exposed by name so that it can be called from outside the code; without that call the boss
    // stays blocked after one attack.
    fields.Action("AttackDone", this, &CuteBossScript::AttackDone);
}

void CuteBossScript::Start() {
    // Out of step with the others.
    if (cuteAnimator && !cuteAnimator->CurrentState().empty())
        cuteAnimator->Play(cuteAnimator->CurrentState(), Random::Value());
}

void CuteBossScript::Init() {
    // Frees a boss whose last attack was cut short before AttackDone.
    attacking = false;
}

std::vector<std::string_view> CuteBossScript::AttackChoices(ThemeType theme) {
    switch (theme) {
    case ThemeType::Basic: return {"Slash", "SlashCrouch"};
    case ThemeType::Desert: return {"Slash", "SlashJump", "SlashCrouch"};
    case ThemeType::Viking: return {"Slash", "SlashJump", "SlashCrouch", "Slash360"};
    case ThemeType::Snowy: return {"Slash", "Slash360", "SlashJump"};
    case ThemeType::Plastic: return {"Slash", "SlashCrouch", "Slash360"};
    default: return {"Slash"};
    }
}

void CuteBossScript::Attack() {
    if (attacking)
        return;
    attacking = true;
    if (cuteAnimator) {
        // Each theme, the default included, offers at least one trigger, so there is always
        // something to pick.
        const std::vector<std::string_view> choices = AttackChoices(ThemeManager::theme);
        cuteAnimator->SetTrigger(choices[Random::Range(0, static_cast<int>(choices.size()))]);
    }
    if (guy) {
        guy->PlayCombatEffect();
        guy->Push();
    }
}

void CuteBossScript::AttackDone() {
    attacking = false;
}

template class Registered<CuteBossScript>;

} // namespace fortsack

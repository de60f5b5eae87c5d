#pragma once

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace fortsack {

class Animator;
class GuyController;
enum class ThemeType;

/// The attack of a rounded look that has one (bosses, large knights): a themed swing that shoves the crowd
/// once per swing. The swing's clip calls `AttackDone` at its end.
class CuteBossScript : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    /// Ready for a new life.
    void Init();
    void Attack();
    void AttackDone();
    /// The swings of a theme.
    static std::vector<std::string_view> AttackChoices(ThemeType theme);

    bool attacking = false;
    Ref<Animator> cuteAnimator;
    /// The unit wearing the look; set by the pool.
    Ref<GuyController> guy;
};

} // namespace fortsack

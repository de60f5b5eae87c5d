#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fortsack {

class AppearanceScript;

/// The 3D preview of the upgrade screens: one soldier dressed by the current attack and defence, a row of
/// extra soldiers for the added-units upgrade, a camera per layout and the glitter after an upgrade.
class UpgradeCamManager : public Component {
public:
    /// The stored instance, else the first one in the scene, which is then stored.
    static UpgradeCamManager* Instance();

    void Describe(Fields& fields) override;
    /// A second manager removes itself; the first picks the body style and hides until shown.
    void Wake() override;
    void WhenDestroyed() override;

    /// The soldier preview of the upgrade screen, with as many extra soldiers as units were bought.
    void ShowGuys();
    /// The stage of the one-upgrade offer.
    void ShowUpgrades();
    void Hide();
    /// Dresses the soldiers by the current levels.
    void RefreshGuys();
    void ShowGlitter();

    /// The single soldier of the chosen body style; upgrades mark the piece that pops.
    AppearanceScript* SingleGuyAppearance() const { return _singleGuyAppearance.Get(); }

private:
    Ref<Node> _defaultCamera;
    Ref<Node> _threeIncrementalCamera;
    Ref<Node> _upgrades;
    Ref<Node> _singleGuy;
    std::vector<Ref<Node>> _threeIncrementalGuys;
    std::vector<Ref<AppearanceScript>> _cuteAppearances;
    std::vector<Ref<AppearanceScript>> _appearances;
    Ref<AppearanceScript> _singleGuyAppearanceNormal;
    Ref<AppearanceScript> _singleGuyCuteAppearance;
    Ref<Node> _glitterEffect1;
    Ref<Node> _glitterEffect2;

    std::vector<Ref<AppearanceScript>> _listedAppearances;
    Ref<AppearanceScript> _singleGuyAppearance;
    /// Shown and not hidden since; a preview first woken by being shown stays shown.
    bool _shown = false;

    static inline Ref<UpgradeCamManager> _instance;
};

} // namespace fortsack

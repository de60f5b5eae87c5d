#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fortsack {

class GemAtChestScript;
class GemUI;
class Sprite;
class UiRect;

/// The gem layer over the screens: gem icons fly from a picked-up coin to the coin counter, or burst around
/// a source and converge on a destination. The gems themselves are paid elsewhere; this only shows them.
class GemUIAnimator final : public Component {
public:
    static constexpr std::string_view GemTemplate = "UI/Rewards/GemUI";
    /// The most gems one burst sends.
    static constexpr int MaxGems = 60;
    static constexpr float LongestInterval = 0.05f;
    static constexpr float SmallRadiusInterval = 0.2f;
    /// A tight burst of this many gems or more is sent in about five frames.
    static constexpr int FramedBurst = 10;
    static constexpr int FramesPerBurst = 5;
    /// Time between the disappearances of decoration gems after a burst.
    static constexpr float ChestGemInterval = 0.15f;

    static inline Ref<GemUIAnimator> instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;
    void WhenDestroyed() override;

    void Show();
    void Hide();
    /// Bursts that many gems, up to 60, from the source to the destination. A running burst goes on.
    void Blast(int count);
    /// Changes where bursts start and where gems fly to, when given, and how they look.
    void SetupBlastProperties(UiRect* newSource, UiRect* newDest, bool small, bool guyIcon);
    /// Flies one gem from a point of the view, in pixels from the bottom left, to the destination.
    void PickUp(Vec2 screenPosition);
    /// A new gem on the layer.
    GemUI* Get();
    /// Back to a level's start: no decoration gems, gem icons, gems flying to the coin counter.
    void CleanUpLevel();
    /// A decoration gem that the next bursts take away.
    void RegisterGemAtChest(GemAtChestScript& gem);

    /// The bursts' tight-radius waits for a burst of this many gems: the steps after which a frame passes.
    static bool WaitsAfter(int index, int count);

    int gemCounts = MaxGems;
    bool smallRadius = false;
    bool useGuyIcon = false;

private:
    Routine BlastRoutine();
    /// A rectangle's pivot in the layer's own units.
    Vec2 LayerPoint(const UiRect* rect) const;

    Ref<Node> _container;
    Ref<UiRect> _destination;
    Ref<UiRect> _blastSource;
    std::shared_ptr<Sprite> _guysIcon;
    std::vector<Ref<GemAtChestScript>> _gemsAtChest;
    Ref<UiRect> _initialDestination;
};

} // namespace fortsack

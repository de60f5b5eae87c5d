#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fortsack {

class GuyController;

/// How a revive brings the crowd back.
class ReviveDatas : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The most units one revive brings back.
    int maximumCharacter = 10;
    /// Seconds each revived unit is invincible; 0 keeps it so until something clears it.
    float invincibleDuration = 1;
    /// Seconds the revive offer counts down.
    float timeToRevive = 5;
};

/// Remembers where units died during the level, so that a revive can put new ones back where the latest
/// deaths were.
class ReviveManager : public Component {
public:
    /// The run's manager, found in the scenes the first time it is asked for.
    static ReviveManager* Instance();

    void Describe(Fields& fields) override;
    void Wake() override;
    void WhenDestroyed() override;

    /// Brings back good units, or bad ones, at the places of the latest deaths, and forgets those places.
    void ReviveGuy(bool reviveGoodGuy);
    /// Whether a revive of that side would bring anyone back: with no death recorded there is nothing to
    /// offer.
    bool CanReviveGuy(bool reviveGoodGuy) const;
    /// Forgets every death; a new level starts with none.
    void Clear();

    const ReviveDatas& Datas() const;

    /// Where units died, most recent first.
    std::vector<Vec3> latestGoodGuyPosition;
    std::vector<Vec3> latestBadGuyPosition;

private:
    void OnCharacterDie(GuyController& guy);

    static inline Ref<ReviveManager> instance;
    std::shared_ptr<ReviveDatas> _reviveDatas;
};

} // namespace fortsack

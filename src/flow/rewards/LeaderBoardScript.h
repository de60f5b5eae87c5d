#pragma once

#include "engine/content/Template.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class Animator;
class LeaderboardCell;
class Sprite;
class StarParty;
class UiImage;
class UiRect;

/// The result screen's leaderboard: the player's row climbs past a window of seeded players from the local
/// database, renamed with nicknames. Troops ever saved rank the board, or coins ever collected in one
/// cohort; in survival it ranks survival scores and is drawn red.
class LeaderBoardScript final : public Component {
public:
    static constexpr std::string_view CoinsCohort = "Counter188";
    static constexpr float LongestShow = 9;
    static constexpr int MaxRows = 51;
    static constexpr int MaxFlyingCoins = 20;
    static constexpr int MaxBlast = 100;
    static constexpr float CoinFlightSeconds = 0.5f;
    static constexpr float TroopsBlastAfter = 0.5f;
    /// From this level index on, a player without a name is nudged to choose one.
    static constexpr int NameAlertAfterLevel = 10;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

    void Hide();
    /// Plays the board for a score that rose from `from` to `to`, with gems flying from the result's
    /// counters.
    void Show(int from, int to, UiRect* coinsRect, UiRect* troopsRect);
    /// Up to `count` nicknames, at most 51, none twice.
    static std::vector<std::string> GetNames(int count);
    /// The board's animation length for ranks gained and a score gain.
    static float Duration(int steps, int fromScore, int toScore);

    /// The node under which the rows scroll.
    Node* Parent() const { return _parent.Get(); }
    /// How far the rows have scrolled, in the board's units: the rectangle's position of a node on a canvas,
    /// where its own position isn't drawn, else the node's position.
    Vec2 Scroll() const;
    LeaderboardCell* MyCell() const { return _myCell.Get(); }

    int steps = 0;
    int fromScore = 0;
    int toScore = 0;
    int fromRank = 0;
    int toRank = 0;
    bool troopsLeader = true;

private:
    void SetScroll(Vec2 scroll);

    Routine ShowRoutine();
    void ShowNoConnection();

    Ref<Node> _titles;
    Ref<Node> _titlesTroops;
    Template _row;
    Ref<LeaderboardCell> _myCell;
    std::vector<Ref<LeaderboardCell>> _list;
    Ref<Node> _parent;
    Ref<Node> _container;
    Ref<Node> _noConnection;
    Ref<StarParty> _starParty;
    Ref<Animator> _editButton;
    Ref<Animator> _cellAnim;
    Ref<UiImage> _bg;
    std::shared_ptr<Sprite> _blueBG;
    std::shared_ptr<Sprite> _redBG;
    Ref<UiRect> _guysIconTransform;
};

} // namespace fortsack

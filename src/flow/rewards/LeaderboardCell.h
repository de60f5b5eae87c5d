#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/database/LocalDB.h"

namespace fortsack {

class LeaderBoardScript;
class Text;
class UiImage;
class UiRect;

/// One row of the result leaderboard. Rows above the player's row drop below it as the board scrolls past.
class LeaderboardCell final : public Component {
public:
    static constexpr float RowHeight = 28;
    /// Rows with an index up to this start already passed, below the player's row.
    static constexpr int PassedRows = 3;
    static constexpr float DropSeconds = 0.35f;
    /// Purchases are off in this edition, so no flag shows and the name moves left.
    static constexpr float NameLeftWithoutFlag = 5;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// The rank, shown with grouping and a trailing blank.
    int ranking() const { return _ranking; }
    void ranking(int value);
    /// Board colours: red in survival, blue otherwise.
    void SetupColors();
    /// Places the row of a seeded player at index `index` (1 = the worst row) under the board.
    void Init(int index, const LocalDB::Player& player, LeaderBoardScript& owner);
    /// The score label, which the player's own row counts up.
    Text* ScoreLabel() const { return _scoreLabel.Get(); }
    UiRect* Rect() const { return _rectTRN.Get(); }

    Vec2 pos{0};
    Vec2 offset{0};
    bool over = false;
    bool moving = false;
    bool isTroops = true;

private:
    void Place();

    Ref<UiImage> _troopsIcon;
    Ref<UiImage> _gemsIcon;
    Ref<LeaderBoardScript> _leaderBoard;
    Ref<Text> _rankLabel;
    Ref<Text> _nameLabel;
    Ref<Text> _scoreLabel;
    Ref<UiImage> _flag;
    Ref<UiImage> _bg;
    Ref<UiImage> _middle;
    Ref<UiImage> _editButton;
    Ref<UiRect> _rectTRN;
    Color _blueColor, _blueMiddleColor, _blueTroopsColor, _blueTextColor;
    Color _redColor, _redMiddleColor, _redTroopsColor, _redTextColor;
    int _ranking = 0;
    Tween _drop;
};

} // namespace fortsack

/*
 * Draws a leaderboard row and moves it below the player's row once the climb reaches it. Init
 * fixes the row's resting place in pos and a shift in offset, and Place writes their sum to the
 * rectangle. Update compares that position plus the board's scroll with the player's row and, on
 * passing, tweens offset down by one row. The player's own cell shares the class, but
 * LeaderBoardScript sets its rank and score.
 */
#include "flow/rewards/LeaderboardCell.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/LeaderBoardScript.h"
#include "framework/scene/Extensions.h"
#include "services/analytics/KvCohorts.h"

namespace fortsack {

template class Registered<LeaderboardCell>;

void LeaderboardCell::Describe(Fields& fields) {
    fields("troopsIcon", _troopsIcon);
    fields("gemsIcon", _gemsIcon);
    fields("leaderBoard", _leaderBoard);
    fields("rankLabel", _rankLabel);
    fields("nameLabel", _nameLabel);
    fields("scoreLabel", _scoreLabel);
    fields("flag", _flag);
    fields("bg", _bg);
    fields("middle", _middle);
    fields("editButton", _editButton);
    fields("rectTRN", _rectTRN);
    fields("blueColor", _blueColor);
    fields("blueMiddleColor", _blueMiddleColor);
    fields("blueTroopsColor", _blueTroopsColor);
    fields("blueTextColor", _blueTextColor);
    fields("redColor", _redColor);
    fields("redMiddleColor", _redMiddleColor);
    fields("redTroopsColor", _redTroopsColor);
    fields("redTextColor", _redTextColor);
}

void LeaderboardCell::Start() {
    isTroops = !KvCohorts::IsCohort(LeaderBoardScript::CoinsCohort);
    if (_troopsIcon)
        _troopsIcon->GetNode().SetActive(isTroops);
    if (_gemsIcon)
        _gemsIcon->GetNode().SetActive(!isTroops);
}

void LeaderboardCell::ranking(int value) {
    _ranking = value;
    if (_rankLabel)
        _rankLabel->SetText(MyExtensions::ToRank(value));
}

void LeaderboardCell::SetupColors() {
    const bool red = KvGameManager::isSurvival;
    if (_bg)
        _bg->SetColor(red ? _redColor : _blueColor);
    if (_middle)
        _middle->SetColor(red ? _redMiddleColor : _blueMiddleColor);
    if (_nameLabel)
        _nameLabel->SetColor(red ? _redTextColor : _blueTextColor);
    if (_troopsIcon)
        _troopsIcon->SetColor(red ? _redTroopsColor : _blueTroopsColor);
    if (_editButton)
        _editButton->SetColor(red ? _redColor : _blueColor);
}

void LeaderboardCell::Init(int index, const LocalDB::Player& player, LeaderBoardScript& owner) {
    _leaderBoard = &owner;
    SetupColors();
    if (Node* parent = owner.Parent())
        GetNode().SetParent(parent, Keep::Local);
    GetNode().SetLocalScale(1);
    ranking(player.place);
    // Indexes 1 to 3 are shifted down one row to leave a gap for the player: index 3 lies at 84 -
    // 28 = 56 and index 4 at 112.
    over = index > PassedRows;
    offset = over ? Vec2(0) : Vec2(0, -RowHeight);
    // The player takes the place of the first row tied or beaten, so the rows below show one rank
    // more than the database gives.
    if (!over)
        ranking(_ranking + 1);
    pos = Vec2(0, RowHeight * static_cast<float>(index));
    if (_rectTRN) {
        const Vec2 min = _rectTRN->OffsetMin();
        const Vec2 max = _rectTRN->OffsetMax();
        // The horizontal offsets are cleared and the vertical ones kept, before Place sets the
        // final position.
        _rectTRN->SetOffsets(Vec2(0, min.y), Vec2(0, max.y));
    }
    Place();
    if (_nameLabel)
        _nameLabel->SetText(player.username);
    if (_scoreLabel)
        _scoreLabel->SetText(MyExtensions::ToScore(player.score));
    if (_flag) {
        // Purchases are off in this edition, and with them the flags.
        _flag->GetNode().SetActive(false);
        if (_nameLabel)
            if (UiRect* name = _nameLabel->GetNode().Find<UiRect>())
                name->SetOffsets(Vec2(NameLeftWithoutFlag, name->OffsetMin().y), name->OffsetMax());
    }
}

void LeaderboardCell::Place() {
    if (_rectTRN)
        _rectTRN->SetPosition(pos + offset);
}

void LeaderboardCell::Update() {
    const LeaderBoardScript* board = _leaderBoard.Get();
    // The player's own cell stops here, as Place would move it to pos + offset, which Init sets
    // for the seeded rows.
    if (!board || board->MyCell() == this)
        return;
    const LeaderboardCell* mine = board->MyCell();
    if (over && mine && _rectTRN && mine->Rect()) {
        const float y = _rectTRN->Position().y + board->Scroll().y;
        // Half a row of margin makes the row drop midway through a step. With the player's row at
        // 84, a row at index 4 starts at 112 and drops once the scroll is past -14.
        if (y < mine->Rect()->Position().y + RowHeight / 2) {
            // Clearing over lets this branch run once per Init, so the rank rises by just one and
            // the tween isn't restarted on the next frame.
            over = false;
            ranking(_ranking + 1);
            moving = true;
            _drop.Kill();
            _drop = Tweens::To<Vec2>([this] { return offset; }, [this](Vec2 value) { offset = value; },
                                     Vec2(0, -RowHeight), DropSeconds)
                        .SetEase(Ease::InOutCubic)
                        .SetUnscaledTime()
                        .SetTarget(*this)
                        .OnComplete([this] { moving = false; });
        }
    }
    // The tween changes offset alone, so the rectangle has to be placed again on each update.
    Place();
}

} // namespace fortsack

/*
 * Animates the player's climb on the result leaderboard. Show takes the old and new score, reads a
 * window of rows from LocalDB, works out both ranks from them and creates a LeaderboardCell per
 * row; ShowRoutine then scrolls the rows' parent while the player's own cell counts to the new
 * score and rank. The cells read that scroll through Scroll() and drop themselves below the
 * player's row. Start settles troopsLeader, which Show and ShowRoutine read to decide which gems
 * fly. Hide and Show both clear the rows, and Hide also ends the routine.
 */
#include "flow/rewards/LeaderBoardScript.h"

#include "app/KvPlayerData.h"
#include "app/feedback/HapticManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "flow/KvGameManager.h"
#include "flow/rewards/GemUIAnimator.h"
#include "flow/rewards/LeaderboardCell.h"
#include "framework/scene/Extensions.h"
#include "framework/scene/UiExtensions.h"
#include "framework/ui/StarParty.h"
#include "gameplay/level/LevelManager.h"
#include "services/analytics/KvCohorts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fortsack {

template class Registered<LeaderBoardScript>;

namespace {

// The size is MaxRows, so raising that constant without adding names fills the rest with empty
// views, which GetNames would deal out like real names.
constexpr std::array<std::string_view, LeaderBoardScript::MaxRows> Nicknames{
    "咖啡",   "胡豆", "诺诺",   "贝尔",   "米菲",   "橙子", "小希", "麻团",   "可乐",   "小爱",   "雪球",
    "查理",   "珊珊", "婉儿",   "果果",   "仔仔",   "艾米", "卡莎", "维恩",   "科加斯", "小陈",   "小张",
    "大林",   "老李", "小王",   "小刘",   "赵哥",   "周周", "老吴", "小曹",   "小蒋",   "夏天",   "小金",
    "朱朱",   "小寒", "杨杨",   "大华",   "明明",   "小何", "芳芳", "尼克斯", "霍尔金", "布兰妮", "兰德克",
    "约瑟夫", "坎廷", "哈伯特", "滕伯格", "阿里戈", "古奇", "埃门"};

constexpr float FirstWait = 0.05f;
constexpr float HapticAfter = 0.1f;
// The score's share of the length: ln(gain + 1) − 1, times this.
constexpr float ScoreWeight = 0.7f;

void Vibrate() {
    if (HapticManager* haptics = HapticManager::instance)
        haptics->Vibrate(HapticTypes::HeavyImpact);
}

/// A score as the database ranks it: by the players strictly above it, with a classic score of 0 as 1.
int RankedScore(int score) {
    return KvGameManager::isSurvival ? std::max(score, 0) : std::max(score, 1);
}

/// How many of the first `n` rows, counted from the last, the player's old score already ties or beats,
/// at most the rows that start below the player.
int RowsAtOrBelow(const std::vector<LocalDB::Player>& rows, int n, int fromScore) {
    const int score = RankedScore(fromScore);
    int below = 0;
    // Rows are ordered best first, so the count starts at the worst, rows[n - 1]. With last scores
    // 50, 30, 20 and an old score of 40 it stops at 50 and gives 2. The std::min keeps the index
    // from going below 0 when there are fewer than three rows.
    while (below < std::min(n, LeaderboardCell::PassedRows) && rows[n - 1 - below].score <= score)
        ++below;
    return below;
}

/// The rank of a score among the first `n` rows, ordered best first: the place of the first row that it
/// ties or beats, or the place after the last row.
int RankOf(const std::vector<LocalDB::Player>& rows, int n, int score) {
    const int ranked = RankedScore(score);
    for (int i = 0; i < n; ++i)
        if (rows[i].score <= ranked)
            return rows[i].place;
    // Reached when the score is below the last row too. rows[n - 1] needs n to be at least 1,
    // which Show ensures by returning early on an empty list.
    return rows[n - 1].place + 1;
}

} // namespace

void LeaderBoardScript::Describe(Fields& fields) {
    fields("titles", _titles);
    fields("titlesTroops", _titlesTroops);
    fields.Required("row", _row);
    fields.Required("myCell", _myCell);
    fields.Required("parent", _parent);
    fields.Required("container", _container);
    fields("noConnection", _noConnection);
    fields("starParty", _starParty);
    fields("editButton", _editButton);
    fields("cellAnim", _cellAnim);
    fields("bg", _bg);
    fields("blueBG", _blueBG);
    fields("redBG", _redBG);
}

void LeaderBoardScript::Wake() {
    Hide();
}

void LeaderBoardScript::Start() {
    // Until this runs, troopsLeader keeps its default of true. LeaderboardCell::Start makes the
    // same cohort test for its icons, so the two must stay in step.
    troopsLeader = !KvCohorts::IsCohort(CoinsCohort);
    if (_titles)
        _titles->SetActive(!troopsLeader);
    if (_titlesTroops)
        _titlesTroops->SetActive(troopsLeader);
}

void LeaderBoardScript::Hide() {
    if (_editButton && _editButton->GetNode().IsActiveInHierarchy())
        _editButton->Play("Idle");
    for (const Ref<LeaderboardCell>& cell : _list)
        if (cell)
            cell->GetNode().Destroy();
    _list.clear();
    _container->SetActive(false);
    // Show starts its routine under this same key, so a climb still under way stops here instead
    // of going on behind the hidden board.
    StopRoutine("Show");
}

std::vector<std::string> LeaderBoardScript::GetNames(int count) {
    std::vector<std::string_view> left(Nicknames.begin(), Nicknames.end());
    std::vector<std::string> names;
    // The upper bound is the size of the pool, so the draws below can't run out of names, even
    // though each drawn name is removed to prevent repeats. A negative count gives an empty list.
    const int wanted = std::clamp(count, 0, MaxRows);
    for (int i = 0; i < wanted; ++i) {
        const int k = Random::Range(0, static_cast<int>(left.size()));
        names.emplace_back(left[k]);
        left.erase(left.begin() + k);
    }
    return names;
}

// Takes the longer of two logarithmic times. For 10 ranks and a score from 100 to 1100, the ranks
// give ln 11 = 2.4 s and the score (ln 1001 - 1) * 0.7 = 4.1 s, so the climb lasts 4.1 s. Without
// any gain byScore is -0.7 and byRanks 0, so the result is 0 and ShowRoutine skips its loop.
float LeaderBoardScript::Duration(int gained, int from, int to) {
    const float byRanks = std::log(static_cast<float>(gained) + 1);
    const float byScore = (std::log(static_cast<float>(std::max(0, to - from)) + 1) - 1) * ScoreWeight;
    return std::min(LongestShow, std::max(byRanks, byScore));
}

void LeaderBoardScript::ShowNoConnection() {
    if (_noConnection)
        _noConnection->SetActive(true);
    _myCell->GetNode().SetActive(false);
}

void LeaderBoardScript::Show(int from, int to, UiRect* coinsRect, UiRect* troopsRect) {
    _guysIconTransform = troopsRect;
    fromScore = from;
    toScore = to;
    _container->SetActive(true);
    if (_bg)
        _bg->SetSprite(KvGameManager::isSurvival ? _redBG : _blueBG);
    // Rows of the previous showing go first, or the new ones would be stacked on them under the
    // same parent.
    for (const Ref<LeaderboardCell>& cell : _list)
        if (cell)
            cell->GetNode().Destroy();
    _list.clear();
    if (!Device::Get().IsReachable()) {
        ShowNoConnection();
        return;
    }
    if (_noConnection)
        _noConnection->SetActive(false);
    _myCell->GetNode().SetActive(true);
    if (!GetNode().IsActiveInHierarchy())
        return;
    LocalDB* database = LocalDB::instance.Get();
    // Without a database the data stays empty and ends in the same no-connection notice as an
    // empty list.
    const LocalDB::LeaderboardData data = !database ? LocalDB::LeaderboardData{}
                                          : KvGameManager::isSurvival
                                              ? database->GetSurvivalLeaderboard(fromScore, toScore)
                                              : database->GetLeaderboard(fromScore, toScore);
    const int n = std::min(static_cast<int>(data.playerList.size()), MaxRows);
    if (n == 0) {
        ShowNoConnection();
        return;
    }
    // The rows at or below the old score start under the player's row: three of them, unless the seeded
    // players ran out below the player, as they do for a new player below them all. The rows are shifted
    // so that exactly those start passed, and both ranks are read off the rows by score, so that the climb
    // passes exactly the rows that the new score ties or beats. Where the rows reach below the player this
    // gives the database's own indexes.
    const int below = RowsAtOrBelow(data.playerList, n, fromScore);
    // For scores 90, 70, 50, 30 at places 10 to 13 and a climb from 40 to 75, one row lies below,
    // so the shift is 2 and the rows get indexes 6, 5, 4, 3. The player goes from rank 13 to 11,
    // two steps past the rows with 50 and 70.
    const int shift = LeaderboardCell::PassedRows - below;
    fromRank = RankOf(data.playerList, n, fromScore);
    // A new score lower than the old one counts as no gain, so steps is never negative and
    // Duration's logarithm stays defined.
    toRank = std::min(fromRank, RankOf(data.playerList, n, std::max(fromScore, toScore)));
    steps = fromRank - toRank;
    _myCell->ranking(fromRank);
    if (Text* score = _myCell->ScoreLabel())
        score->SetText(MyExtensions::ToScore(fromScore));
    _myCell->SetupColors();
    SetScroll(Vec2(0));

    const std::vector<std::string> names = GetNames(n);
    for (int i = 0; i < n; ++i) {
        LocalDB::Player player = data.playerList[i];
        player.username = names[i];
        Node& row = _row.Instantiate(_parent.Get());
        if (LeaderboardCell* cell = row.Find<LeaderboardCell>()) {
            cell->Init(n - i + shift, player, *this);
            _list.emplace_back(cell);
        }
    }

    if (GemUIAnimator* gems = GemUIAnimator::instance) {
        if (troopsLeader) {
            gems->SetupBlastProperties(coinsRect, nullptr, false, false);
            const int coins = std::min(KvPlayerData::earnedCoins, MaxFlyingCoins);
            if (coinsRect && coins > 0) {
                // The counters are shared pointers because the tween's callbacks run on after Show
                // has returned. Five earned coins send 5 gems; 20 or more send 19, since sent + 1
                // must stay below MaxFlyingCoins.
                auto sent = std::make_shared<int>(0);
                auto value = std::make_shared<float>(0);
                const Vec2 from = RectExtensions::GetScreenPosition(*coinsRect);
                Tweens::To<float>([value] { return *value; },
                                  [value, sent, from, coins](float v) {
                                      *value = v;
                                      // One gem each time the count passes a whole number, but none at the
                                      // end.
                                      while (*sent < static_cast<int>(v) && *sent + 1 < MaxFlyingCoins &&
                                             *sent + 1 <= coins) {
                                          ++*sent;
                                          if (GemUIAnimator* layer = GemUIAnimator::instance)
                                              layer->PickUp(from);
                                      }
                                  },
                                  static_cast<float>(coins), CoinFlightSeconds)
                    .SetTarget(*this);
            }
        } else {
            gems->SetupBlastProperties(
                coinsRect, _myCell->ScoreLabel() ? _myCell->ScoreLabel()->GetNode().Find<UiRect>() : nullptr,
                true, false);
        }
    }
    RestartRoutine("Show", ShowRoutine());
}

Vec2 LeaderBoardScript::Scroll() const {
    const Node* rows = _parent.Get();
    if (!rows)
        return Vec2(0);
    if (const UiRect* rect = rows->Find<UiRect>())
        return rect->Position();
    return Vec2(rows->LocalPosition());
}

// Writes the same property that Scroll reads. The cells add Scroll() to their own position to find
// when the player passes them, so the two methods have to change together.
void LeaderBoardScript::SetScroll(Vec2 scroll) {
    Node* rows = _parent.Get();
    if (!rows)
        return;
    if (UiRect* rect = rows->Find<UiRect>())
        rect->SetPosition(scroll);
    else
        rows->SetLocalPosition(Vec3(scroll, 0));
}

Routine LeaderBoardScript::ShowRoutine() {
    const float duration = Duration(steps, fromScore, toScore);
    Log::Info("dur:{}", duration);
    const Vec2 start(0);
    // Each rank gained moves the rows down by one row height, so 2 steps end at -56.
    const Vec2 end(0, -LeaderboardCell::RowHeight * static_cast<float>(steps));
    co_await WaitSeconds(FirstWait);
    if (troopsLeader) {
        const float startedAt = Time::UnscaledNow();
        // This wait is as long as CoinFlightSeconds, so the flight started in Show gets its time
        // before the gem layer is set up again with other rectangles.
        co_await WaitUntil([startedAt] { return Time::UnscaledNow() - startedAt >= TroopsBlastAfter; });
        if (GetNode().IsActiveInHierarchy())
            if (GemUIAnimator* gems = GemUIAnimator::instance) {
                gems->SetupBlastProperties(
                    _guysIconTransform.Get(),
                    _myCell->ScoreLabel() ? _myCell->ScoreLabel()->GetNode().Find<UiRect>() : nullptr, true,
                    true);
                const int troops =
                    LevelManager::instance ? static_cast<int>(LevelManager::instance->goodGuys.size()) : 0;
                gems->Blast(std::min(troops, MaxBlast));
            }
    } else if (GemUIAnimator* gems = GemUIAnimator::instance) {
        gems->Blast(std::min(KvPlayerData::earnedCoins, MaxBlast));
    }
    int shownRank = fromRank;
    // The condition is tested before the division, so a duration of 0 never divides. t advances
    // after the frame wait, so the scroll uses the time before it and the labels the time after
    // it.
    for (float t = 0; t < duration;) {
        const float eased = Evaluate(Ease::InOutCubic, t / duration);
        SetScroll(glm::mix(start, end, eased));
        co_await WaitEndOfFrame();
        t += Time::UnscaledDelta();
        // The last frame can overshoot the duration; the clamp keeps score and rank from running
        // past their targets.
        const float share = Evaluate(Ease::InOutCubic, std::min(1.f, t / duration));
        if (Text* score = _myCell->ScoreLabel())
            score->SetText(MyExtensions::ToScore(static_cast<int>(std::lround(
                static_cast<float>(fromScore) + static_cast<float>(toScore - fromScore) * share))));
        // From rank 40 to 35, a share of 0.5 gives 37.5, which lround takes to 38.
        const int rank = static_cast<int>(
            std::lround(static_cast<float>(fromRank) + static_cast<float>(toRank - fromRank) * share));
        _myCell->ranking(rank);
        if (rank != shownRank) {
            shownRank = rank;
            Vibrate();
        }
    }
    // The loop leaves the scroll at an eased value short of the end, so the exact end is set here.
    // The score is counted in float, which can be off by some units above 16,777,216, so its label
    // is set from the integer as well.
    SetScroll(end);
    // A show too short for a frame still ends on the new score and rank.
    if (Text* score = _myCell->ScoreLabel())
        score->SetText(MyExtensions::ToScore(toScore));
    _myCell->ranking(toRank);
    if (_cellAnim)
        _cellAnim->Play("Bounce");
    if (fromRank != toRank && _starParty)
        _starParty->Show();
    co_await WaitSeconds(HapticAfter);
    Vibrate();
    // The comparison is strict, so level index 11 is the first at which a nameless player sees the
    // alert. Hide puts the button back to Idle.
    if (!KvPlayerData::HasUsername() && KvPlayerData::levelIndex() > NameAlertAfterLevel && _editButton)
        _editButton->Play("Alert");
}

} // namespace fortsack

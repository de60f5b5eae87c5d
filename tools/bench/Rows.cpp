#include "Rows.h"

#include "Measures.h"
#include "app/KvGameGlobals.h"
#include "app/KvPlayerData.h"
#include "app/quality/OptimizeFPS.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "flow/KvGameManager.h"
#include "framework/scene/SceneUtilities.h"
#include "gameplay/crowd/battle/BattleZone.h"
#include "gameplay/crowd/camera/CrowdFollow.h"
#include "gameplay/crowd/camera/CrowdVisibilityManager.h"
#include "gameplay/crowd/unit/GuyController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/sand/DiggableSand.h"
#include "gameplay/level/sand/RuntimeCircleClipper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fortsack::bench {

namespace {

/// The finger's cutter, as the game digs with it.
constexpr float FingerRadius = 0.6f;
/// The crowd's channel: lanes of the finger side by side up the first level's start, below its first gate.
constexpr float ChannelHalfWidth = 2.4f;
constexpr float ChannelFoot = -1.6f, ChannelTop = 9.6f;
constexpr float LaneSpacing = 0.9f;
/// Frames that let a fresh crowd settle into the channel, and frames that are timed.
constexpr int SettleFrames = 60;
constexpr int TimedFrames = 150;
constexpr int TimedRuns = 3;
constexpr int FloorWarmSteps = 60;
constexpr int FloorTimedSteps = 150;
/// Seconds of play after a start, before the level is changed.
constexpr float StartSeconds = 1;
/// The campaign's heap is read as the median of the levels this far on either side of a level.
constexpr int HeapSpread = 10;
constexpr int CrowdSizes[] = {100, 300, 1000};
/// The battle: our soldiers step into the final zone's engage area below the enemies' formation.
constexpr int BattleSoldiers = 300;
constexpr int BattleEnemies = 110;
constexpr float BattleFootMargin = 0.6f, BattleFootDepth = 3;
constexpr int BattleTimedFrames = 100;
/// Seconds that the camera may take to settle over the crowd at the start.
constexpr float LongestCameraRest = 10;
/// The stroke: a finger zigzags across fresh sand, moving this far a frame, as a quick finger does.
constexpr float StrokeStepPerFrame = 0.17f;
constexpr float StrokeFoot = 12, StrokeRise = 1.4f, StrokeHalfWidth = 2.6f;
constexpr int StrokeCuts = 600;
constexpr int StrokeFloorBodies = 300;
constexpr int RebuildFloorBodies = 1000;

LevelManager& Level() {
    LevelManager* level = LevelManager::instance;
    if (!level)
        throw std::runtime_error("the run scene has no level manager");
    return *level;
}

KvGameManager& Run() {
    KvGameManager* run = KvGameManager::instance;
    if (!run)
        throw std::runtime_error("the run scene has no run driver");
    return *run;
}

/// Draw calls of a list: each batch of meshes (and of shadow casters when the sun casts real shadows),
/// and each batch of flat geometry.
double DrawCalls(const DrawList& list) {
    std::size_t calls =
        list.opaque.size() + list.transparent.size() + list.world.batches.size() + list.ui.batches.size();
    if (list.light.shadows)
        calls += list.opaque.size() + list.shadowCasters.size();
    return static_cast<double>(calls);
}

double Triangles(const DrawList& list) {
    return static_cast<double>(list.TriangleCount()) + static_cast<double>(list.world.indices.size() / 3) +
           static_cast<double>(list.ui.indices.size() / 3);
}

} // namespace

Channel CrowdChannel() {
    return {-ChannelHalfWidth, ChannelHalfWidth, ChannelFoot, ChannelTop};
}

BodyRecipe SoldierRecipe() {
    const Node* soldier = &Content::LoadTemplate("Units/GoodGuy");
    BodyRecipe recipe;
    const float scale = soldier->LocalScale().x;
    if (const auto* collider = soldier->Find<CircleCollider>())
        recipe.radius = collider->Radius() * scale;
    if (const auto* body = soldier->Find<Rigidbody>()) {
        recipe.mass = body->Mass();
        recipe.drag = body->LinearDrag();
    }
    // The running force is the unit's speed, set when it comes into play: read off a soldier in play.
    if (const LevelManager* level = LevelManager::instance)
        for (const Ref<GuyController>& unit : level->goodGuys)
            if (const GuyController* guy = unit)
                if (const auto* force = guy->GetNode().Find<ConstantForce>()) {
                    recipe.force = Length(force->force);
                    break;
                }
    recipe.step = Time::FixedDelta();
    if (const auto settings = Content::Find<PhysicsSettings>("Settings/Physics")) {
        recipe.velocityIterations = settings->velocityIterations;
        recipe.positionIterations = settings->positionIterations;
    }
    return recipe;
}

GameRows::GameRows(FrameRunner runFrame) : _runFrame(std::move(runFrame)) {}

void GameRows::RebuildLevel(int index) {
    KvPlayerData::levelIndex(index);
    Level().ClearLevel();
    // Cleared objects go at the end of the frame; the new level is built after them.
    _runFrame();
    Run().SetupLevel();
    // The bench's frames of one step each come 50 a second, which the game's watch on the frame rate would
    // take for a slow device, and lower the quality and lengthen the step. Every row runs at medium quality.
    if (OptimizeFPS* watch = OptimizeFPS::instance) {
        watch->quality = OptimizeFPS::Quality::Medium;
        watch->UpdateForQuality(watch->quality);
    }
}

void GameRows::StartLevel() {
    Run().StartLevel();
}

void GameRows::Play(float seconds) {
    for (float played = 0; played < seconds; played += Time::FixedDelta())
        _runFrame();
}

void GameRows::DigChannel() {
    RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance;
    if (!cutter)
        throw std::runtime_error("the run scene has no sand cutter");
    // Lanes overlap, so that no sliver of sand stands between two.
    for (float x = -ChannelHalfWidth + FingerRadius; x < ChannelHalfWidth - FingerRadius / 2;
         x += LaneSpacing)
        cutter->CutRoundedLine({x, ChannelFoot + FingerRadius}, {x, ChannelTop - FingerRadius}, FingerRadius);
}

void GameRows::FillChannel(int count) {
    LevelManager& level = Level();
    for (const Ref<GuyController>& unit : std::vector(level.goodGuys))
        if (GuyController* guy = unit)
            level.RemoveGuy(*guy);
    for (const Vec2& slot : PackedSlots(count, CrowdChannel(), SoldierRecipe().radius))
        if (!level.AddGoodGuy({slot.x, slot.y, 0}, GoodGuyType::GoodGuy))
            throw std::runtime_error("no soldier could be put into play");
}

const BodyRecipe& GameRows::Recipe() {
    if (!_recipe) {
        // Soldiers take their running force once play begins: the first level is started to read it.
        RebuildLevel(0);
        StartLevel();
        Play(StartSeconds);
        _recipe = SoldierRecipe();
        Log::Info("bench: the floor's discs: radius {}, mass {}, drag {}, friction {}, force {}, step {} s, "
                  "iterations {}/{}",
                  _recipe->radius, _recipe->mass, _recipe->drag, _recipe->friction, _recipe->force,
                  _recipe->step, _recipe->velocityIterations, _recipe->positionIterations);
    }
    return *_recipe;
}

double GameRows::Floor(int bodies) {
    return FloorStepSeconds(bodies, CrowdChannel(), Recipe(), FloorWarmSteps, FloorTimedSteps);
}

double GameRows::TimeFrames(int warm, int timed, std::uint64_t* allocations) {
    for (int i = 0; i < warm; ++i)
        _runFrame();
    // The machine may be busy with other work: the quickest of a few runs' medians counts, as for the floor.
    std::optional<double> quickest;
    std::vector<double> allocated;
    for (int run = 0; run < TimedRuns; ++run) {
        std::vector<double> times;
        for (int i = 0; i < timed / TimedRuns; ++i) {
            const std::uint64_t before = Allocations();
            const Stopwatch watch;
            _runFrame();
            times.push_back(watch.Seconds());
            allocated.push_back(static_cast<double>(Allocations() - before));
        }
        quickest = std::min(quickest.value_or(Median(times)), Median(times));
    }
    if (allocations)
        *allocations = static_cast<std::uint64_t>(Median(allocated));
    return quickest.value_or(0);
}

void GameRows::Campaign(int levels, std::vector<Figure>& figures) {
    double halfway = 0;
    std::vector<double> heap;
    for (int index = 0; index < levels; ++index) {
        const Stopwatch watch;
        RebuildLevel(index);
        _rebuildSeconds.push_back(watch.Seconds());
        _runFrame();
        heap.push_back(LiveHeapMegabytes());
        if (index + 1 == levels / 2)
            halfway = ResidentMegabytes();
    }
    figures.push_back({"memory_mb", PeakResidentMegabytes(), 120});
    figures.push_back({"memory_growth", ResidentMegabytes() / halfway, 1.03});
    Log::Info("bench: resident {:.1f} MB after {} levels, {:.1f} MB after {}", halfway, levels / 2,
              ResidentMegabytes(), levels);
    // A level's heap goes with its sections, so each reading is the median of the levels about it: from
    // the first third of the campaign, by when every theme has come, the heap stays where it is.
    const auto about = [&heap](int level) {
        const int last = std::min(level + HeapSpread, static_cast<int>(heap.size()));
        return Median({heap.begin() + std::max(0, last - 2 * HeapSpread - 1), heap.begin() + last});
    };
    const int third = levels / 3;
    const double early = about(third), later = std::max(about(2 * third), about(levels));
    figures.push_back({"heap_growth", later / early, 1.02});
    Log::Info("bench: a live heap of {:.1f} MB about level {}, {:.1f} MB about {}, {:.1f} MB about {}", early,
              third, about(2 * third), 2 * third, about(levels), levels);
    const double floor = Floor(RebuildFloorBodies);
    figures.push_back({"rebuild", Median(_rebuildSeconds) / floor, 10});
    Log::Info("bench: a rebuild takes {:.2f} ms at the median, {:.2f} ms at most; the floor for {} bodies "
              "{:.3f} ms",
              Median(_rebuildSeconds) * 1e3, Percentile(_rebuildSeconds, 1) * 1e3, RebuildFloorBodies,
              floor * 1e3);
}

void GameRows::Crowds(std::vector<Figure>& figures) {
    Recipe();
    RebuildLevel(0);
    StartLevel();
    // The start section's crowd comes into play a soldier a frame; the channel takes the place of it.
    Play(StartSeconds);
    DigChannel();
    for (const int count : CrowdSizes) {
        FillChannel(count);
        const Quality quality = Graphics::GetQuality();
        Graphics::SetQuality(Quality::Medium);
        std::uint64_t allocations = 0;
        const double frame = TimeFrames(SettleFrames, TimedFrames, &allocations);
        DrawList list;
        Graphics::BuildDrawList(list);
        Graphics::SetQuality(quality);
        const double floor = Floor(count);
        Log::Info("bench: {} soldiers ({} live at the end): a frame {:.3f} ms, the floor {:.3f} ms", count,
                  Level().goodGuys.size(), frame * 1e3, floor * 1e3);
        if (count == 100)
            figures.push_back({"triangles", Triangles(list), 60000});
        if (count == 300)
            figures.push_back({"crowd_300", frame / floor, 2.0});
        if (count == 1000) {
            figures.push_back({"crowd_1000", frame / floor, 2.0});
            figures.push_back({"allocations", static_cast<double>(allocations), 10});
            figures.push_back({"draw_calls", DrawCalls(list), 100});
        }
    }
}

void GameRows::StageBattle(int soldiers, int enemies) {
    const float radius = Recipe().radius;
    const int least = KvGameGlobals::minNumberOfBadGuys;
    KvGameGlobals::minNumberOfBadGuys = enemies;
    RebuildLevel(0);
    KvGameGlobals::minNumberOfBadGuys = least;
    StartLevel();
    Play(StartSeconds);
    // The camera settles over the waiting crowd, so that its rest above the crowd can be read.
    if (const auto* rest =
            CrowdFollow::instance ? CrowdFollow::instance->GetNode().Find<SleepTimer>() : nullptr)
        for (float waited = 0; !rest->sleeping && waited < LongestCameraRest; waited += Time::FixedDelta())
            _runFrame();
    LevelManager& level = Level();
    if (level.BattleZones().empty() || !level.BattleZones().back())
        throw std::runtime_error("the first level has no final zone");
    const Node& zone = level.BattleZones().back()->GetNode();
    const float foot = zone.Position().y - BattleZone::Height / 2 + BattleFootMargin;
    for (const Ref<GuyController>& unit : std::vector(level.goodGuys))
        if (GuyController* guy = unit)
            level.RemoveGuy(*guy);
    const Channel ground{-ChannelHalfWidth, ChannelHalfWidth, foot, foot + BattleFootDepth};
    for (const Vec2& slot : PackedSlots(soldiers, ground, radius))
        level.AddGoodGuy({slot.x, slot.y, 0}, GoodGuyType::GoodGuy);
    BringTheCamera();
}

void GameRows::BringTheCamera() {
    // A player's camera has followed the crowd up the track; the staged crowd stands far above it, and the
    // run would take the camera's climb for the crowd gone out of view and lose the level. The camera is set
    // where it rests over the crowd instead: its rest above the crowd's target height at the start, kept.
    CrowdFollow* follow = CrowdFollow::instance;
    if (!follow)
        throw std::runtime_error("the run scene has no camera rig");
    Node& camera = follow->GetNode();
    const float offset = camera.Position().y - follow->camY;
    _runFrame();
    Vec3 position = camera.Position();
    position.y = follow->camY + offset;
    camera.SetPosition(position);
    if (CrowdVisibilityManager* watch = CrowdVisibilityManager::instance)
        watch->ResetTimer();
}

void GameRows::Battle(std::vector<Figure>& figures) {
    StageBattle(BattleSoldiers, BattleEnemies);
    const LevelManager& level = Level();
    const std::size_t enemies = level.badGuys.size();
    const double frame = TimeFrames(0, BattleTimedFrames);
    if (const KvGameManager& run = Run(); run.state != GameState::game)
        throw std::runtime_error("the staged battle ended before its frames were timed");
    const double floor = Floor(BattleSoldiers + static_cast<int>(enemies));
    Log::Info("bench: {} soldiers against {} enemies: a frame {:.3f} ms, the floor {:.3f} ms; {} and {} left",
              BattleSoldiers, enemies, frame * 1e3, floor * 1e3, level.goodGuys.size(), level.badGuys.size());
    figures.push_back({"battle_300", frame / floor, 2.5});
}

void GameRows::Stroke(std::vector<Figure>& figures) {
    Recipe();
    RebuildLevel(0);
    _runFrame();
    RuntimeCircleClipper* cutter = RuntimeCircleClipper::instance;
    DiggableSand* sand = DiggableSand::instance;
    if (!cutter || !sand)
        throw std::runtime_error("the run scene has no sand");
    std::vector<double> cuts;
    Vec2 finger{-StrokeHalfWidth, StrokeFoot};
    float heading = 1;
    while (static_cast<int>(cuts.size()) < StrokeCuts) {
        // Across the track and a little up it, then back.
        const Vec2 end{heading * StrokeHalfWidth, finger.y + StrokeRise};
        const int moves = static_cast<int>(std::ceil(Length(end - finger) / StrokeStepPerFrame));
        const Vec2 start = finger;
        for (int move = 1; move <= moves && static_cast<int>(cuts.size()) < StrokeCuts; ++move) {
            const Vec2 next = Mix(start, end, static_cast<float>(move) / static_cast<float>(moves));
            // The cut with all it changes: cells and their meshes, bushes, the drawn rows and the colliders.
            const Stopwatch watch;
            cutter->CutRoundedLine(finger, next, FingerRadius);
            sand->RefreshSections();
            PhysicsWorld::Get().Sync();
            cuts.push_back(watch.Seconds());
            finger = next;
            _runFrame();
        }
        heading = -heading;
    }
    const double floor = Floor(StrokeFloorBodies);
    Log::Info(
        "bench: a cut takes {:.3f} ms at the median, {:.3f} ms at the 99th percentile; the floor {:.3f} ms",
        Median(cuts) * 1e3, Percentile(cuts, 0.99) * 1e3, floor * 1e3);
    figures.push_back({"stroke", Percentile(cuts, 0.99) / floor, 1.0});
}

} // namespace fortsack::bench

#include "app/AppFixture.h"
#include "app/CurrencyData.h"
#include "app/Game.h"
#include "app/KvPlayerData.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "framework/injection/ProjectContext.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/Signals.h"
#include "framework/ui/DooberScreen.h"
#include "framework/ui/UIFrame.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using testing::RunFrames;

class DooberFlightTest : public testing::AppTest {};

// The reward icons of the real game, whose screen is made with the UI frame, before the project's services
// exist: sent on the hub, a burst flies from a point of the view to the home bar, the fallback counter of
// every currency, each icon landing in turn.
TEST_F(DooberFlightTest, ABurstSentOnTheHubFliesToTheHomeBarAndLands) {
    KvPlayerData::levelIndex(5);
    StartGame();
    for (int frame = 0; frame < 60 && !IsGameReady(); ++frame)
        RunFrames(1);
    ASSERT_TRUE(IsGameReady());
    DiContainer& container = ProjectContext::Instance().GetDiContainer();
    ASSERT_TRUE(container.Get<UIFrame>().IsOpen<DooberScreen>());

    const std::shared_ptr<CurrencyData> gems = Content::Load<CurrencyData>("Currencies/Gem");
    DooberPayload payload(nullptr, {80, 80}, Vec2(270, 480), static_cast<const CurrencyData*>(gems.get()));
    std::vector<float> reached;
    int completed = 0, cancelled = 0;
    payload.dooberReachedTarget = [&](float share) { reached.push_back(share); };
    payload.dooberCompleted = [&] { ++completed; };
    payload.dooberCancelled = [&] { ++cancelled; };
    container.Get<SignalHub>().Get<DooberBurstSignal>().Dispatch(payload, 4, 0.4f);
    RunFrames(120);

    EXPECT_THAT(reached, ::testing::ElementsAre(0.25f, 0.5f, 0.75f, 1.f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(Faults::Count(), 0);
}

} // namespace
} // namespace fortsack

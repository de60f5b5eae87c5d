/*
 * Checks reward icons that fly across a panel, from a payload to its callbacks. A payload carries
 * a start, a target and three callbacks, and the panel turns it into one or more pooled icons that
 * move as frames run. A target is either a point or an object, whose position the panel asks of
 * registered providers. The fixture records landings, completion and cancellation, so tests can
 * tell a finished flight from one given up. The last test sends payloads as signals through a
 * screen instead of calling the panel.
 */
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "framework/LogCapture.h"
#include "framework/injection/DiContainer.h"
#include "framework/signals/Signals.h"
#include "framework/ui/DooberElement.h"
#include "framework/ui/DooberScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Something that counts a currency, as a HUD's counter would.
struct Currency {
    int id = 0;
};

/// Answers for currencies at a fixed point, or not at all, and notes that it was asked.
class CounterProvider : public IDooberPositionProviderOf<Currency> {
public:
    // The provider keeps a reference to the list, so several providers can write to one list and
    // show the order they were asked in. The list must outlive them.
    CounterProvider(int priority, std::optional<Vec2> answer, std::vector<int>& asked)
        : _priority(priority), _answer(answer), _asked(asked) {}
    int DooberProviderPriority() const override { return _priority; }
    std::optional<Vec2> GetScreenPosition(const Currency&, const Camera*) override {
        _asked.push_back(_priority);
        return _answer;
    }

private:
    int _priority;
    std::optional<Vec2> _answer;
    std::vector<int>& _asked;
};

struct Doobers : ::testing::Test {
    // The canvas member is initialised before this body runs, so the panel can be parented to it
    // here. The panel is stretched over the whole canvas, and the layout gives it its size before
    // a test starts a flight.
    Doobers() {
        InstallUiDevice({540, 960});
        UiRect& rect = Node::Create("Panel", &canvas.GetNode()).Add<UiRect>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        panel = &rect.GetNode().Add<DooberPanel>();
        Ui::LayOut();
    }

    /// A flight from a point to a point, both in view pixels, that notes what happens to it.
    DooberPayload Flight(Vec2 from = {100, 100}, std::any to = Vec2(400, 900)) {
        DooberPayload payload(nullptr, {60, 60}, from, std::move(to));
        // The callbacks capture the fixture, so a payload must not be used after the test. The
        // time is stored with each share so that the gaps between landings can be measured.
        payload.dooberReachedTarget = [this](float share) { reached.emplace_back(share, Time::Now()); };
        payload.dooberCompleted = [this] { ++completed; };
        payload.dooberCancelled = [this] { ++cancelled; };
        return payload;
    }

    // Icons waiting in the pool stay under the panel as inactive nodes, so the active ones have to
    // be picked out.
    int ActiveIcons() const {
        int count = 0;
        for (const DooberElement* element : panel->GetNode().AllInChildren<DooberElement>())
            count += element->GetNode().IsActive();
        return count;
    }

    Canvas& canvas = MakeCanvas();
    DooberPanel* panel = nullptr;
    std::vector<std::pair<float, float>> reached;
    int completed = 0;
    int cancelled = 0;
};

TEST_F(Doobers, ABurstLandsItsIconsInTurnAndCompletesAfterTheLast) {
    panel->PlayDoober(Flight(), 5, 1);
    RunFrames(30);
    EXPECT_EQ(ActiveIcons(), 3) << "icons leave at 0, 0.2 and 0.4 s";
    RunFrames(90);
    ASSERT_EQ(reached.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The share is the part of the burst that has landed so far: 0.2 after the first of five
        // icons and 1 after the last.
        EXPECT_FLOAT_EQ(reached[i].first, (i + 1) / 5.f);
        if (i > 0) {
            // Landings happen on frame boundaries, so a gap may be off by one frame of 1/60 s.
            EXPECT_NEAR(reached[i].second - reached[i - 1].second, 0.2f, 1 / 60.f + 0.001f);
        }
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(ActiveIcons(), 0) << "every icon is back in its pool";
    EXPECT_EQ(panel->ActiveCount(), 0u);
}

TEST_F(Doobers, AnIconFollowsTheCurveFromOriginToTarget) {
    panel->PlayDoober(Flight({0, 0}, Vec2(540, 960)));
    RunFrames(1);
    const DooberElement* icon = nullptr;
    for (const DooberElement* element : panel->GetNode().AllInChildren<DooberElement>())
        if (element->GetNode().IsActive())
            icon = element;
    ASSERT_NE(icon, nullptr);
    Ui::LayOut();
    const Vec2 start = icon->ElementRect()->Position();
    RunFrames(36);
    Ui::LayOut();
    const Vec2 end = icon->ElementRect()->Position();
    // The panel's units are canvas units, twice the view's pixels here; its pivot sits in its centre.
    EXPECT_NEAR(start.x, -540, 30);
    EXPECT_NEAR(start.y, -960, 30);
    EXPECT_NEAR(end.x, 540, 0.01f);
    EXPECT_NEAR(end.y, 960, 0.01f);
    EXPECT_EQ(icon->ElementRect()->Size(), Vec2(60, 60));
}

TEST_F(Doobers, ProvidersAreAskedByPriorityAndAFlightWithoutAPositionIsCancelled) {
    std::vector<int> asked;
    CounterProvider high(1, std::nullopt, asked), low(0, Vec2(300, 300), asked);
    panel->TryRegisterPositionProvider<Currency>(&low);
    panel->TryRegisterPositionProvider<Currency>(&high);
    // Registering the same provider again must not make it be asked twice.
    panel->TryRegisterPositionProvider<Currency>(&high);
    panel->PlayDoober(Flight({10, 10}, Currency{1}));
    // The low provider was registered first, yet priority 1 is asked before 0. The search goes on
    // to it because the first one had no answer.
    EXPECT_THAT(asked, ElementsAre(1, 0));
    RunFrames(60);
    EXPECT_EQ(completed, 1);

    // With the low provider gone, only the one that never answers is left for the next flight.
    EXPECT_TRUE(panel->UnregisterPositionProvider<Currency>(&low));
    EXPECT_FALSE(panel->UnregisterPositionProvider<Currency>(&low));
    LogCapture log;
    panel->PlayDoober(Flight({10, 10}, Currency{2}), 3, 0.5f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(
        log.lines[0],
        HasSubstr("Non-Fatal: Position is null for target object '(anonymous namespace)::Currency' of type"));
    RunFrames(60);
    EXPECT_EQ(completed, 1);
    // The one landing is from the earlier flight: none of the three new icons lands, and the burst
    // logs and cancels once, not once per icon.
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_EQ(cancelled, 1) << "its sender must know the reward won't arrive by flight";
}

TEST_F(Doobers, DisablingThePanelCancelsUnfinishedFlightsOnce) {
    panel->PlayDoober(Flight(), 5, 1);
    // After 20 frames, about 0.33 s, the icons due at 0 and 0.2 s have left and the other three
    // have not. All of them belong to one flight, so there is one cancellation.
    RunFrames(20);
    panel->GetNode().SetActive(false);
    EXPECT_EQ(cancelled, 1);
    // Switching the panel on again must not resume the cancelled burst or report it a second time.
    panel->GetNode().SetActive(true);
    RunFrames(120);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_LE(reached.size(), 1u);
    EXPECT_EQ(ActiveIcons(), 0);

    // A flight of no icons completes at once.
    panel->PlayDoober(Flight(), 0, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(Doobers, TheScreenPlaysSignalsOnlyWhileOpeningOrOpen) {
    Content::AddFile("UI/Test/DooberScreen.json",
                     R"({"name": "DooberScreen", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
        "DooberScreen": {"panel": "Panel"}, "children": [{"name": "Panel", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
        "DooberPanel": {"tweenCurve": [[0, 0], [0.25, 1]]}}]})");
    Node& screenNode = Content::LoadTemplate("UI/Test/DooberScreen").Clone(&canvas.GetNode());
    DooberScreen& screen = screenNode.Get<DooberScreen>();
    screenNode.SetActive(false);
    DiContainer container;
    SignalHub& hub = container.CreateFromNew<SignalHub>();
    container.Inject(screen, true);

    // The screen is injected but still closed, so this flight is dropped, not kept until it opens.
    hub.Get<DooberSignal>().Dispatch(Flight());
    screen.Open(nullptr, [] {});
    Ui::LayOut();
    hub.Get<DooberBurstSignal>().Dispatch(Flight(), 2, 0.1f);
    RunFrames(40);
    EXPECT_EQ(completed, 1);
    screen.Close([] {});
    hub.Get<DooberSignal>().Dispatch(Flight());
    RunFrames(40);
    EXPECT_EQ(completed, 1);
    // Both landings come from the burst of two, so neither flight sent while the screen was closed
    // was played.
    EXPECT_EQ(reached.size(), 2u);
}

} // namespace
} // namespace fortsack

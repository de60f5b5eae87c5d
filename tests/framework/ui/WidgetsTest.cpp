/*
 * Tests UI widgets by what they leave behind: the offsets of a panel in the safe zone, stars
 * thrown from a rectangle's outline, vertices turned or flipped inside their rectangle, and
 * fitters that pass a new size up to their parents. The tests install a device size, build a
 * canvas from JSON or by hand, and then compare positions or sizes. Layout has to come before the
 * measuring, because outlines and vertices are worked out from the laid-out rectangle. The device,
 * the time scale, the random seed and StarParty::gameScreen are reached statically, so a test sets
 * the ones it relies on.
 */
#include "framework/ui/Widgets.h"

#include "commons/random/KvRandom.h"
#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/FlatGeometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/StarParty.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

TEST(KvSafeZone, PullsInThePanelOnlyOnTallViews) {
    struct Case {
        Vec2 view;
        Vec2 lower, upper;
    };
    const Case cases[] = {
        {{1080, 2340}, {0, 12}, {0, -29}}, // 9:19.5
        {{1080, 1920}, {0, 0}, {0, 0}},    // 9:16
    };
    // The same panel, with the same bottomMargin of 12, goes through both views. On the tall one
    // the margin appears as the lower offset; on the 9:16 one both offsets stay 0, so the margin
    // alone moves nothing.
    for (const Case& each : cases) {
        InstallUiDevice(each.view);
        Canvas& canvas = MakeCanvas();
        Content::AddFile("Test/Safe.json",
                         R"({"name": "Safe", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0},
            "KvSafeZone": {"bottomMargin": 12}})");
        Node& panel = Content::LoadTemplate("Test/Safe").Clone(&canvas.GetNode());
        RunFrames(1);
        const UiRect& rect = panel.Get<UiRect>();
        EXPECT_EQ(rect.OffsetMin(), each.lower) << each.view.y;
        EXPECT_EQ(rect.OffsetMax(), each.upper) << each.view.y;
        // The old canvas goes, and a frame runs, before the next device size is installed, so that
        // each case measures a panel on a canvas of its own.
        canvas.GetNode().Destroy();
        RunFrames(1);
    }
}

// Sets up a party whose two roles are split between siblings: "Reward" gives the 400 x 200 outline
// that stars start from, and "Sky", which fills the canvas, becomes their parent. The closing
// LayOut gives both rectangles their sizes before a test calls Show.
struct Stars : ::testing::Test {
    Stars() {
        InstallUiDevice({540, 960});
        Content::AddFile("Test/Star.json", R"({"name": "Star", "active": false, "UiRect": {"size": 20},
            "StarParticle": {"star": "Sprite"}, "children": [{"name": "Sprite", "UiRect": {"size": 20}}]})");
        Content::AddFile("Test/Party.json", R"({"name": "Party", "Canvas": {}, "children": [
            {"name": "Sky", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}},
            {"name": "Reward", "UiRect": {"size": [400, 200]},
             "StarParty": {"particleTemplate": "Test/Star", "parentTRN": "Sky", "partyTRN": "Reward"}}]})");
        party = &Content::LoadTemplate("Test/Party").Clone();
        Ui::LayOut();
    }

    // Looks under "Sky" because parentTRN names it. The pointers are good only while the stars
    // live, so a test that runs frames in between asks again instead of keeping the list.
    std::vector<StarParticle*> Particles() const {
        return party->FindChild("Sky")->AllInChildren<StarParticle>();
    }

    Node* party = nullptr;
};

TEST_F(Stars, ABurstStartsOnTheOutlineClockwiseAndDrawsFourValuesEach) {
    KvRandom::SetSeed(7);
    party->FindChild("Reward")->Get<StarParty>().Show();
    const std::uint32_t next = KvRandom::NextInt();
    KvRandom::SetSeed(7);
    // Replays the seed by hand: 20 stars at four values each make 80 draws. If Show drew one more
    // or one fewer, the next integer would come from another place in the sequence, and whatever
    // else uses this generator would shift with it.
    for (int i = 0; i < 80; ++i)
        KvRandom::NextDouble();
    EXPECT_EQ(next, KvRandom::NextInt());

    const std::vector<StarParticle*> stars = Particles();
    ASSERT_EQ(stars.size(), 20u);
    // The sky's centre is the reward's: the outline runs 200 either side and 100 above and below.
    const Vec3 first = stars[0]->Position();
    EXPECT_NEAR(first.y, 100, 0.01f) << "the first starts on the top edge";
    EXPECT_LE(first.x, -200 + 0.1f * 1200 + 0.01f) << "within a tenth of the perimeter of the corner";
    // The perimeter is 2 * (400 + 200) = 1200, measured clockwise from the top left corner. Star 7
    // starts at 7/20 of it, 420, and up to a tenth more brings it to 540 at most; the right edge
    // covers 400 to 600. Star 10 lies between 600 and 720, on the bottom edge, which covers 600 to
    // 1000.
    EXPECT_NEAR(stars[7]->Position().x, 200, 0.01f) << "seven twentieths round is on the right edge";
    EXPECT_NEAR(stars[10]->Position().y, -100, 0.01f) << "half way round is on the bottom edge";
    for (const StarParticle* star : stars)
        EXPECT_GT(Length(star->Velocity()), 0);
}

TEST_F(Stars, AtTimeScaleZeroTheyFlyButNeitherShrinkNorGo) {
    party->FindChild("Reward")->Get<StarParty>().Show();
    Time::SetScale(0);
    // Position is kept as a value, since the star itself moves on during the 120 frames, two
    // seconds, that follow.
    const Vec3 before = Particles()[0]->Position();
    RunFrames(120);
    ASSERT_EQ(Particles().size(), 20u);
    EXPECT_NE(Particles()[0]->Position(), before);
    EXPECT_EQ(Particles()[0]->GetNode().LocalScale(), Vec3(1));
    // Back to normal speed, both so that the stars can age and because the scale would otherwise
    // stay at zero after this test. Four seconds are then enough for all 20 to go.
    Time::SetScale(1);
    RunFrames(60 * 4);
    EXPECT_EQ(Particles().size(), 0u);
}

// Here the party plays by itself on being enabled, and "." makes its own node both the outline and
// the parent of the stars. The test makes no LayOut call: activating the screen has to bring the
// sizes about before the burst reads them.
TEST(StarPartyOnEnable, BurstsFromTheOutlineOfAScreenThatIsOnlyNowComingUp) {
    InstallUiDevice({540, 960});
    Content::AddFile("Test/Star.json", R"({"name": "Star", "active": false, "UiRect": {"size": 20},
        "StarParticle": {"star": "."}})");
    Content::AddFile("Test/Screen.json", R"({"name": "Screen", "active": false, "Canvas": {}, "children": [
        {"name": "Reward", "UiRect": {"size": [400, 200]},
         "StarParty": {"particleTemplate": "Test/Star", "parentTRN": ".", "partyTRN": ".",
                       "playWhenEnabled": true}}]})");
    Node& screen = Content::LoadTemplate("Test/Screen").Clone();
    screen.SetActive(true);
    const std::vector<StarParticle*> stars = screen.AllInChildren<StarParticle>();
    ASSERT_EQ(stars.size(), 20u);
    // Not laid out before it showed, the outline would have had no size and every star its centre.
    EXPECT_NEAR(stars[0]->Position().y, 100, 0.01f);
    EXPECT_NEAR(stars[10]->Position().y, -100, 0.01f);
}

// A party on an object of the world goes under the in-level HUD where the object shows in the view, and
// throws its stars there.
TEST(StarPartyOnEnable, MovesUnderTheHudAtItsPointOfTheViewAndBurstsThere) {
    InstallUiDevice({540, 960});
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetLocalRotation(Euler(-50, 0, 0));
    camera.GetNode().SetPosition({0, -8, -9});
    Canvas& canvas = MakeCanvas();
    UiRect& hud = Node::Create("Hud", &canvas.GetNode()).Add<UiRect>();
    hud.SetAnchors({0, 0}, {1, 1});
    // The party finds the HUD through this static pointer, so it has to be set before the party is
    // activated, and cleared at the end so that no later test meets a HUD that belongs to this
    // one.
    StarParty::gameScreen = &hud;
    Content::AddFile("Test/Star.json", R"({"name": "Star", "active": false, "UiRect": {"size": 20},
        "StarParticle": {"star": "."}})");
    Content::AddFile("Test/Chest.json", R"({"name": "Chest", "position": [1.5, 3, 0], "children": [
        {"name": "Party", "active": false, "UiRect": {"size": [100, 100]},
         "StarParty": {"particleTemplate": "Test/Star", "parentTRN": ".", "partyTRN": ".",
                       "moveWhenEnabled": true, "playWhenEnabled": true}}]})");
    Node& chest = Content::LoadTemplate("Test/Chest").Clone();
    Ui::LayOut();
    const Vec2 viewport(camera.WorldToViewportPoint({1.5f, 3, 0}));
    // Guards the test itself: with the chest at the centre of the view, the expected position
    // would be (0, 0), and a party that was never placed could pass.
    ASSERT_GT(viewport.x, 0.5f) << "right of the view's centre";

    Node& party = *chest.FindChild("Party");
    party.SetActive(true);
    EXPECT_EQ(party.Parent(), &hud.GetNode());
    const UiRect& rect = party.Get<UiRect>();
    // Viewport coordinates run from 0 to 1, while positions on the canvas count from its centre. A
    // viewport x of 0.75 would thus land a quarter of the HUD's width to the right of the middle.
    const Vec2 expected = (viewport - Vec2(0.5f)) * hud.Size();
    EXPECT_NEAR(rect.Position().x, expected.x, 0.01f);
    EXPECT_NEAR(rect.Position().y, expected.y, 0.01f);
    const std::vector<StarParticle*> stars = hud.GetNode().AllInChildren<StarParticle>();
    ASSERT_EQ(stars.size(), 20u);
    // The party is 100 high, so its top edge lies 50 above its own centre, wherever that has moved
    // to.
    EXPECT_NEAR(stars[0]->Position().y, expected.y + 50, 0.01f) << "on the top edge of the party there";
    StarParty::gameScreen = nullptr;
}

TEST_F(Stars, AnInactivePartyThrowsNothing) {
    StarParty& stars = party->FindChild("Reward")->Get<StarParty>();
    stars.GetNode().SetActive(false);
    // Show is called directly, without any enabling, so it is Show that has to look at whether its
    // node is active.
    stars.Show(2);
    EXPECT_TRUE(Particles().empty());
}

// A rectangle of 200 x 100 laid out on a canvas, with its pivot where asked.
UiRect& LaidRect(Vec2 pivot = {0.5f, 0.5f}) {
    InstallUiDevice();
    UiRect& rect = MakeRect(MakeCanvas().GetNode(), "Box", {0.5f, 0.5f}, {200, 100});
    rect.SetPivot(pivot);
    Ui::LayOut();
    return rect;
}

// The turn happens in units of the rectangle's own size, not as a rigid rotation, so that corners
// land on corners. Clockwise by a quarter, a point at fractions (u, v) of the half size goes to
// (v, -u): (100, 50) is (1, 1), becomes (1, -1) and so (100, -50). A rigid turn would send (100,
// 0) to (0, -100), outside the rectangle, instead of (0, -50).
TEST(UIRotate, TurnsClockwiseInTheRectanglesOwnShapeAboutItsPivotOrCentre) {
    struct Case {
        const char* name;
        Rotation rotation;
        bool usePivot;
        Vec2 pivot;
        Vec2 from, to;
    };
    // With the pivot in the middle, the rectangle's units run from (-100, -50) to (100, 50).
    const Case cases[] = {
        {"right middle to bottom middle", Rotation::Ninety, true, {0.5f, 0.5f}, {100, 0}, {0, -50}},
        {"top right to bottom right", Rotation::Ninety, true, {0.5f, 0.5f}, {100, 50}, {100, -50}},
        {"half a turn", Rotation::OneEighty, true, {0.5f, 0.5f}, {100, 0}, {-100, 0}},
        {"three quarters", Rotation::TwoSeventy, true, {0.5f, 0.5f}, {100, 0}, {0, 50}},
        {"no turn", Rotation::Zero, true, {0.5f, 0.5f}, {30, 20}, {30, 20}},
        // Pivot at the bottom left: the units run from (0, 0) to (200, 100).
        {"about the centre", Rotation::Ninety, false, {0, 0}, {200, 50}, {100, 0}},
        {"about the pivot", Rotation::Ninety, true, {0, 0}, {200, 50}, {100, -100}},
    };
    for (const Case& each : cases) {
        // Each case gets a fresh canvas and rectangle. For the two cases with a corner pivot,
        // (200, 50) lies (100, 0) from the centre (100, 50), which turns to (0, -50) and gives
        // (100, 0). Measured from the pivot it is (1, 0.5) of the full size, which turns to (0.5,
        // -1) and gives (100, -100).
        UiRect& rect = LaidRect(each.pivot);
        UIRotate& rotate = rect.GetNode().Add<UIRotate>();
        rotate.SetRotation(each.rotation);
        rotate.SetUsePivot(each.usePivot);
        FlatVertex vertex;
        // A depth and texture coordinates unlike any default, to show that the turn leaves both
        // alone.
        vertex.position = Vec3(each.from, 0.25f);
        vertex.uv = {0.3f, 0.7f};
        rotate.ModifyVertices(std::span(&vertex, 1), rect);
        EXPECT_NEAR(vertex.position.x, each.to.x, 1e-4f) << each.name;
        EXPECT_NEAR(vertex.position.y, each.to.y, 1e-4f) << each.name;
        EXPECT_EQ(vertex.position.z, 0.25f) << each.name;
        EXPECT_EQ(vertex.uv, Vec2(0.3f, 0.7f)) << each.name;
        rect.GetNode().Parent()->Destroy();
    }
}

// The mirror line runs through the middle of the rectangle even when the pivot is in a corner: x =
// 50 becomes 200 - 50 = 150 and y = 20 becomes 100 - 20 = 80. Mirrored about the pivot, x would be
// -50, outside the rectangle.
TEST(UIFlip, MirrorsInsideItsOwnRectangle) {
    struct Case {
        bool x, y;
        Vec2 to;
    };
    // Pivot at the bottom left: (50, 20) in a rectangle from (0, 0) to (200, 100).
    const Case cases[] = {
        {true, false, {150, 20}}, {false, true, {50, 80}}, {true, true, {150, 80}}, {false, false, {50, 20}}};
    for (const Case& each : cases) {
        UiRect& rect = LaidRect({0, 0});
        UIFlip& flip = rect.GetNode().Add<UIFlip>();
        flip.SetFlip(each.x, each.y);
        FlatVertex vertex;
        vertex.position = Vec3(50, 20, 0);
        flip.ModifyVertices(std::span(&vertex, 1), rect);
        EXPECT_NEAR(vertex.position.x, each.to.x, 1e-4f) << each.x << each.y;
        EXPECT_NEAR(vertex.position.y, each.to.y, 1e-4f) << each.x << each.y;
        rect.GetNode().Parent()->Destroy();
    }
}

// The order of the two components counts. Flipped first, the corner (-100, -50) would go to (100,
// -50) and the quarter turn would bring it back to (-100, -50), drawn at (440, 910) instead of
// (640, 1010).
TEST(UIRotate, AuthoredOnAnImageTurnsWhatTheCanvasDraws) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    Content::AddFile("Test/Turned.json", R"({"name": "Turned", "UiRect": {"size": [200, 100]},
        "UiImage": {}, "UIRotate": {"rotation": "Ninety"}, "UIFlip": {"flipX": true}})");
    Content::LoadTemplate("Test/Turned").Clone(&canvas.GetNode());
    FlatGeometry geometry;
    Ui::Draw(geometry);
    ASSERT_EQ(geometry.vertices.size(), 4u);
    // The first corner, at the bottom left (-100, -50), turns to the top left (-100, 50), then the flip
    // takes it to the top right: the middle of the canvas (540, 960) plus (100, 50).
    EXPECT_NEAR(geometry.vertices[0].position.x, 640, 1e-3f);
    EXPECT_NEAR(geometry.vertices[0].position.y, 1010, 1e-3f);
}

// An SVG without any shapes is enough, since the fitter test needs a sprite only for its size,
// which comes from the view box.
std::shared_ptr<Sprite> SpriteOf(Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->LoadFile("<svg viewBox='0 0 " + std::to_string(size.x) + " " + std::to_string(size.y) +
                     "'></svg>");
    return sprite;
}

// Adds either kind of fitter and has it follow the preferred size on both axes.
template <class Fitter>
Fitter& Fitted(Node& node) {
    Fitter& fitter = node.Add<Fitter>();
    fitter.horizontalFit = fitter.verticalFit = FitMode::PreferredSize;
    return fitter;
}

TEST(ReverseSizeFitter, RefitsTheUnbrokenLineOfFittersAboveItOnce) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    // Outer (fitted) > Plain (not fitted) > Panel (fitted column) > Row (reversed, a row) > Icon (reversed).
    UiRect& outer = MakeRect(canvas.GetNode(), "Outer", {0.5f, 0.5f}, {10, 10});
    Fitted<ContentSizeFitter>(outer.GetNode());
    outer.GetNode().Add<VerticalLayout>();
    UiRect& plain = MakeRect(outer.GetNode(), "Plain", {0.5f, 0.5f}, {300, 300});
    UiRect& panel = MakeRect(plain.GetNode(), "Panel", {0.5f, 0.5f}, {10, 10});
    Fitted<ContentSizeFitter>(panel.GetNode());
    panel.GetNode().Add<VerticalLayout>().padding = {5, 5, 5, 5};
    UiRect& row = MakeRect(panel.GetNode(), "Row", {0.5f, 0.5f}, {10, 10});
    Fitted<ReverseSizeFitter>(row.GetNode());
    row.GetNode().Add<HorizontalLayout>();
    UiRect& icon = MakeRect(row.GetNode(), "Icon", {0.5f, 0.5f}, {10, 10});
    ReverseSizeFitter& iconFitter = Fitted<ReverseSizeFitter>(icon.GetNode());
    UiImage& image = icon.GetNode().Add<UiImage>();
    image.SetSprite(SpriteOf({64, 32}));
    Ui::LayOut();
    // The icon's 64 x 32 passes through the row unchanged, and the panel's padding of 5 on each
    // side adds 10 to both: 74 x 42.
    EXPECT_EQ(panel.SizeDelta(), Vec2(74, 42));
    const Vec2 outerSize = outer.SizeDelta();

    // The icon grows; refitting it alone carries the change up to the first node without a fitter.
    image.SetSprite(SpriteOf({100, 80}));
    for (int round = 0; round < 2; ++round) {
        // No LayOut runs inside the loop, so the new sizes of row and panel can come only from
        // these two calls on the icon. The panel ends at 100 + 10 by 80 + 10, while "Plain", which
        // has no fitter, stops the walk before "Outer".
        iconFitter.SetLayoutHorizontal();
        iconFitter.SetLayoutVertical();
        EXPECT_EQ(icon.SizeDelta(), Vec2(100, 80));
        EXPECT_EQ(row.SizeDelta(), Vec2(100, 80));
        EXPECT_EQ(panel.SizeDelta(), Vec2(110, 90));
        EXPECT_EQ(outer.SizeDelta(), outerSize) << "beyond a node without a fitter";
        // A second change is carried as well: the walk left nothing set behind it.
        image.SetSprite(SpriteOf({100, 80}));
    }
}

} // namespace
} // namespace fortsack

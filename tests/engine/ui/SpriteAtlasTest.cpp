#include "engine/ui/SpriteAtlas.h"

#include "engine/core/Faults.h"
#include "engine/render/FlatGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

using namespace testing;

std::shared_ptr<Sprite> SquareSprite(Vec2 size = {10, 10}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->LoadFile("<svg viewBox='0 0 " + std::to_string(size.x) + " " + std::to_string(size.y) +
                     "'></svg>");
    return sprite;
}

UiImage& AddImage(Canvas& canvas, Vec2 size, std::shared_ptr<Sprite> sprite) {
    UiRect& rect = MakeRect(canvas.GetNode(), "Image", {0.5f, 0.5f}, size);
    UiImage& image = rect.GetNode().Add<UiImage>();
    image.SetSprite(std::move(sprite));
    return image;
}

// The alpha of the texel at a uv; the test device paints every picture with an alpha of 200.
int AlphaAt(const Texture& texture, Vec2 uv) {
    const int x = std::clamp(static_cast<int>(uv.x * texture.width), 0, texture.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture.height), 0, texture.height - 1);
    return texture.pixels[(std::size_t(y) * texture.width + x) * 4 + 3];
}

// For each quad of the geometry, the texture of its batch and the uv at its middle.
std::vector<std::pair<const Texture*, Vec2>> QuadMiddles(const FlatGeometry& geometry) {
    std::vector<std::pair<const Texture*, Vec2>> middles;
    for (const FlatGeometry::Batch& batch : geometry.batches)
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            const Vec2 a = geometry.vertices[geometry.indices[i]].uv;
            const Vec2 c = geometry.vertices[geometry.indices[i + 2]].uv;
            middles.push_back({batch.sprites, (a + c) / 2.f});
        }
    return middles;
}

TEST(SpriteAtlas, OneDrawHoldsEverySpriteEvenWhenTheAtlasGrowsOnTheWay) {
    InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    // Rasters of about 450 pixels: four fill the first page, twelve need the atlas to grow.
    constexpr int Images = 12;
    for (int i = 0; i < Images; ++i)
        AddImage(canvas, {400, 400}, SquareSprite());
    FlatGeometry geometry;
    Ui::Draw(geometry);

    EXPECT_GT(SpriteAtlas::Get().Pixels().width, 1024);
    EXPECT_FALSE(SpriteAtlas::Get().Overflowed());
    const auto middles = QuadMiddles(geometry);
    ASSERT_EQ(middles.size(), std::size_t(Images));
    for (const auto& [texture, uv] : middles) {
        EXPECT_EQ(texture, &SpriteAtlas::Get().Pixels());
        EXPECT_EQ(AlphaAt(*texture, uv), 200);
    }
    // Painted again only on the way, not left twice in the geometry.
    EXPECT_EQ(geometry.vertices.size(), std::size_t(Images) * 4);
}

TEST(SpriteAtlas, TakesARasterThatCameBackAPixelLargerThanAsked) {
    UiTestDevice& device = InstallUiDevice();
    // Shape-keeping rasterisers round 240x100 at 1.19 to 286x120, not the 286x119 asked for.
    device.roundsUp = 1;
    Canvas& canvas = MakeCanvas();
    AddImage(canvas, {286, 119}, SquareSprite({240, 100}));
    FlatGeometry geometry;
    Ui::Draw(geometry);
    const auto middles = QuadMiddles(geometry);
    ASSERT_EQ(middles.size(), 1u);
    EXPECT_EQ(AlphaAt(*middles[0].first, middles[0].second), 200);
    EXPECT_EQ(Faults::Count(), 0);
}

TEST(SpriteAtlas, APictureLargerThanAPageGetsAPageOfItsOwnAtFullSharpness) {
    UiTestDevice& device = InstallUiDevice();
    Canvas& canvas = MakeCanvas();
    AddImage(canvas, {200, 200}, SquareSprite());
    UiImage& backdrop = AddImage(canvas, {1080, 1920}, SquareSprite({1080, 1920}));
    AddImage(canvas, {100, 100}, SquareSprite());
    FlatGeometry geometry;
    Ui::Draw(geometry);

    ASSERT_FALSE(device.rasterised.empty());
    EXPECT_EQ(device.rasterised[1], std::make_pair(1080, 1920)) << "not capped at the size of a page";
    const auto middles = QuadMiddles(geometry);
    ASSERT_EQ(middles.size(), 3u);
    const Texture& shared = SpriteAtlas::Get().Pixels();
    EXPECT_EQ(middles[0].first, &shared);
    EXPECT_EQ(middles[2].first, &shared) << "back on the shared atlas after the large picture";
    const Texture* own = middles[1].first;
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->width, 1082);
    EXPECT_EQ(own->height, 1922);
    for (const auto& [texture, uv] : middles)
        EXPECT_EQ(AlphaAt(*texture, uv), 200);
    // The picture's corners map to the page inside its margin of copied edge.
    const Vec2 corner = geometry.vertices[geometry.indices[geometry.batches[1].firstIndex]].uv;
    EXPECT_NEAR(corner.x * own->width, 1, 1e-3);
    EXPECT_EQ(SpriteAtlas::Get().OwnPageCount(), 1);

    // Drawn again at the same size, it keeps its page; once nothing shows it, the page goes.
    geometry.Clear();
    Ui::Draw(geometry);
    EXPECT_EQ(QuadMiddles(geometry)[1].first, own);
    EXPECT_EQ(device.rasterised.size(), 3u);
    backdrop.GetNode().SetActive(false);
    for (int draw = 0; draw < 2; ++draw) {
        geometry.Clear();
        Ui::Draw(geometry);
    }
    EXPECT_EQ(SpriteAtlas::Get().OwnPageCount(), 0);
}

} // namespace
} // namespace fortsack

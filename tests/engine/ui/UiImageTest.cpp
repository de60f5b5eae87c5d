/*
 * Checks how a sprite reads its size and borders from SVG, and how UiImage turns a rectangle into
 * quads when sliced, partly filled or kept to the sprite's shape. The drawing tests run Ui::Draw
 * into a FlatGeometry, then reduce it with Coordinates to its distinct grid lines or with Area to
 * its covered size. Images sit at the centre of a 1080 by 1920 view, so one of 300 by 200 spans
 * 390 to 690 and 860 to 1060.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/FlatGeometry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace fortsack {
namespace {

using namespace testing;
using ::testing::ElementsAre;

// Expects root to be an svg tag left open, since the content and the closing tag are added here.
std::shared_ptr<Sprite> MakeSprite(const std::string& root) {
    auto sprite = std::make_shared<Sprite>();
    sprite->LoadFile(root + "<rect width='10' height='10'/></svg>");
    return sprite;
}

// Rounds to hundredths, so corners that quads share fall together and the ascending set holds one
// value for each grid line. Axis 0 is x and 1 is y.
std::set<float> Coordinates(const FlatGeometry& geometry, int axis) {
    std::set<float> values;
    for (const FlatVertex& vertex : geometry.vertices)
        values.insert(std::round(vertex.position[axis] * 100) / 100);
    return values;
}

float Area(const FlatGeometry& geometry) {
    float area = 0;
    // Adding to i rather than subtracting from the unsigned size keeps an empty geometry from
    // wrapping round; its area is 0.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vec3 a = geometry.vertices[geometry.indices[i]].position;
        const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
        const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
        // Dropping the sign makes winding irrelevant, but overlapping triangles would count twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

UiImage& MakeImage(Vec2 size) {
    UiRect& rect = MakeRect(MakeCanvas().GetNode(), "Image", {0.5f, 0.5f}, size);
    return rect.GetNode().Add<UiImage>();
}

TEST(Sprite, ReadsItsSizeAndBordersFromTheDocument) {
    auto sprite =
        MakeSprite("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 60' data-slice='10 20 30 5'>");
    EXPECT_EQ(sprite->Size(), Vec2(120, 60));
    EXPECT_EQ(sprite->Borders(), Vec4(10, 20, 30, 5));
    EXPECT_TRUE(sprite->IsSliced());
    EXPECT_EQ(MakeSprite("<svg width=\"64px\" height=\"32\" viewBox=\"0 0 8 4\" data-slice=\"3\">")->Size(),
              Vec2(64, 32));

    for (const char* bad : {"<svg data-slice='1'>", "<svg viewBox='0 0 10 10' data-slice='1 2'>",
                            "<svg viewBox='0 0 10 10' data-slice='6 0 6 0'>", "no picture"}) {
        // In turn: no size at all, two borders rather than one or four, borders of 6 and 6 across
        // a side of 10, and text with no svg tag.
        SCOPED_TRACE(bad);
        Sprite sprite;
        EXPECT_THROW(sprite.LoadFile(bad), std::invalid_argument);
    }
}

TEST(UiImage, NineSliceKeepsItsBordersAndShrinksThemToFit) {
    UiTestDevice& device = InstallUiDevice();
    UiImage& image = MakeImage({300, 200});
    image.SetSprite(MakeSprite("<svg viewBox='0 0 100 100' data-slice='20'>"));
    image.SetType(ImageType::Sliced);
    FlatGeometry geometry;
    Ui::Draw(geometry);
    ASSERT_EQ(geometry.vertices.size(), 9u * 4);
    EXPECT_EQ(geometry.indices.size(), 9u * 6);
    ASSERT_EQ(geometry.batches.size(), 1u);
    EXPECT_EQ(geometry.batches[0].indexCount, 9u * 6);
    EXPECT_THAT(Coordinates(geometry, 0), ElementsAre(390, 410, 670, 690));
    EXPECT_THAT(Coordinates(geometry, 1), ElementsAre(860, 880, 1040, 1060));
    // The corners take a fifth of the sprite each way, whatever the stretch.
    const FlatVertex& first = geometry.vertices[0];
    const FlatVertex& opposite = geometry.vertices[2];
    const Vec2 cornerUv = opposite.uv - first.uv;
    // Vertices 0 and 2 of a quad are opposite corners, so index 34 is the far corner of the ninth
    // quad and the uv span covers the whole sprite. A border of 20 in 100 is then 0.2 of it.
    const FlatVertex& last = geometry.vertices[8 * 4 + 2];
    const Vec2 wholeUv = last.uv - first.uv;
    EXPECT_NEAR(cornerUv.x / wholeUv.x, 0.2f, 1e-4f);
    EXPECT_NEAR(cornerUv.y / wholeUv.y, 0.2f, 1e-4f);
    EXPECT_EQ(first.edges, Vec2(0));
    EXPECT_THAT(device.rasterised, ElementsAre(std::pair(100, 100)));

    // At half the view size the borders are half as many pixels, from a raster half the size.
    View::SetSize({540, 960});
    geometry.Clear();
    Ui::Draw(geometry);
    EXPECT_THAT(Coordinates(geometry, 0), ElementsAre(195, 205, 335, 345));
    EXPECT_EQ(device.rasterised.back(), std::pair(50, 50));

    // Smaller than its borders: they shrink together and the middle goes.
    View::SetSize({1080, 1920});
    image.GetRect().SetSizeDelta({30, 30});
    geometry.Clear();
    Ui::Draw(geometry);
    EXPECT_EQ(geometry.vertices.size(), 4u * 4);
    // Borders of 20 and 20 need 40 where there are 30, so each shrinks by 0.75 to 15.
    EXPECT_THAT(Coordinates(geometry, 0), ElementsAre(525, 540, 555));
}

TEST(UiImage, FillsPartOfItsRectangle) {
    InstallUiDevice();
    UiImage& image = MakeImage({300, 200});
    image.SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area;
        Rect bounds;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 15000, {{390, 860}, {465, 1060}}},
        {FillMethod::Horizontal, 1, 0.25f, 15000, {{615, 860}, {690, 1060}}},
        {FillMethod::Vertical, 1, 0.5f, 30000, {{390, 960}, {690, 1060}}},
        {FillMethod::Radial, 2, 0.25f, 15000, {{540, 960}, {690, 1060}}},
        {FillMethod::Radial, 0, 0.625f, 37500, {{390, 860}, {690, 1060}}},
        {FillMethod::Radial, 0, 0, 0, {}},
    };
    // The full area is 60000, so a horizontal 0.25 is 75 by 200. The radial 0.625 is two quarters
    // and half of a third, 37500: the cut runs to the rectangle's corner, as 45 degrees in pixels
    // would split that quarter unevenly.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.method) + " " + std::to_string(c.origin) + " " + std::to_string(c.amount));
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        FlatGeometry geometry;
        Ui::Draw(geometry);
        EXPECT_NEAR(Area(geometry), c.area, 1);
        // An amount of 0 may leave no vertices, and begin and rbegin of an empty set can't be
        // dereferenced.
        if (c.area > 0) {
            const std::set<float> xs = Coordinates(geometry, 0);
            const std::set<float> ys = Coordinates(geometry, 1);
            EXPECT_NEAR(*xs.begin(), c.bounds.min.x, 0.01f);
            EXPECT_NEAR(*xs.rbegin(), c.bounds.max.x, 0.01f);
            EXPECT_NEAR(*ys.begin(), c.bounds.min.y, 0.01f);
            EXPECT_NEAR(*ys.rbegin(), c.bounds.max.y, 0.01f);
        }
    }
}

TEST(UiImage, KeepsItsSpritesShapeWhenAsked) {
    InstallUiDevice();
    UiImage& image = MakeImage({300, 300});
    image.SetSprite(MakeSprite("<svg viewBox='0 0 100 50'>"));
    image.SetPreserveAspect(true);
    FlatGeometry geometry;
    Ui::Draw(geometry);
    EXPECT_THAT(Coordinates(geometry, 0), ElementsAre(390, 690));
    // A 2 to 1 sprite in a square of 300 becomes 300 by 150, centred on 960.
    EXPECT_THAT(Coordinates(geometry, 1), ElementsAre(885, 1035));
}

} // namespace
} // namespace fortsack

#include "engine/ui/UiVertexModifier.h"

#include "engine/content/Registered.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fortsack {

/// Moves what its graphic drew by an offset in the rectangle's units, noting what it saw in a shared log.
class NudgeModifier : public Component, public UiVertexModifier {
public:
    void Describe(Fields&) override {}
    void ModifyVertices(std::span<FlatVertex> vertices, const UiRect& rect) override {
        std::string seen = name + ":";
        for (FlatVertex& vertex : vertices) {
            seen += " " + std::to_string(static_cast<int>(vertex.position.x)) + "," +
                    std::to_string(static_cast<int>(vertex.position.y));
            vertex.position += Vec3(offset, 0);
        }
        seen += " in " + std::to_string(static_cast<int>(rect.Size().x));
        log->push_back(seen);
    }

    std::string name;
    Vec2 offset;
    std::vector<std::string>* log = nullptr;
};

template class Registered<NudgeModifier>;

namespace {

using namespace testing;

TEST(UiVertexModifier, ModifiersReshapeTheirGraphicInOrderInItsOwnUnitsBeforeItIsPlaced) {
    // Half the reference width: a canvas unit is half a pixel.
    InstallUiDevice({540, 960});
    Canvas& canvas = MakeCanvas();
    UiRect& rect = MakeRect(canvas.GetNode(), "Box", {0.5f, 0.5f}, {200, 100});
    rect.GetNode().Add<UiImage>();
    std::vector<std::string> log;
    for (auto [name, offset] : {std::pair{"first", Vec2(10, 0)}, std::pair{"second", Vec2(0, 20)}}) {
        NudgeModifier& modifier = rect.GetNode().Add<NudgeModifier>();
        modifier.name = name;
        modifier.offset = offset;
        modifier.log = &log;
    }
    // A plain image elsewhere is left alone.
    MakeRect(canvas.GetNode(), "Plain", {0, 0}, {20, 20}).GetNode().Add<UiImage>();

    FlatGeometry geometry;
    Ui::Draw(geometry);
    ASSERT_EQ(log.size(), 2u);
    // The pivot in the middle is the origin of the rectangle's units.
    EXPECT_EQ(log[0], "first: -100,-50 100,-50 100,50 -100,50 in 200");
    EXPECT_EQ(log[1], "second: -90,-50 110,-50 110,50 -90,50 in 200");
    ASSERT_EQ(geometry.vertices.size(), 8u);
    // Then placed: the box's middle is the view's (270, 480), and both nudges halve into pixels.
    const FlatVertex& corner = geometry.vertices[0];
    EXPECT_FLOAT_EQ(corner.position.x, 270 + (-100 + 10) / 2.f);
    EXPECT_FLOAT_EQ(corner.position.y, 480 + (-50 + 20) / 2.f);
    // The plain image's corner: its middle at the canvas's corner, unmoved.
    EXPECT_FLOAT_EQ(geometry.vertices[4].position.x, -10 / 2.f);

    // A disabled modifier is skipped.
    rect.GetNode().Components().back()->SetEnabled(false);
    log.clear();
    geometry.Clear();
    Ui::Draw(geometry);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(geometry.vertices[0].position.y, 480 - 50 / 2.f);
}

} // namespace
} // namespace fortsack

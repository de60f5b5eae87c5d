/*
 * Bakes small models out of parts and checks the resulting triangles: their count, the volume they
 * enclose, their normals, colors and bounds. Most tests go through two helpers that build a part
 * and bake it, then hand the mesh to two measuring functions that know nothing about the shape.
 * Refused parts are expected to throw from the bake, while the last test takes the route through
 * JSON content, where a bad part is recorded as a fault.
 */
#include "engine/render/Model.h"

#include "engine/content/Content.h"
#include "engine/core/Faults.h"

#include <gtest/gtest.h>

namespace fortsack {
namespace {

/// The volume that the triangles enclose; positive only when every face turns outwards.
float SignedVolume(const Mesh& mesh) {
    // Adds up signed tetrahedra between the origin and each triangle. On a closed mesh the parts
    // outside the shape cancel out, so the origin may lie anywhere. A triangle that turns inwards
    // subtracts its share.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

/// Each corner carries its face's own normal, of length 1, pointing the way its corners turn.
void ExpectFlatNormals(const Mesh& mesh) {
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next line. The
    // size check comes first because the loop indexes normals with position indices.
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        const Vec3 face = Normalized(glm::cross(b - a, c - a));
        for (int corner = 0; corner < 3; ++corner)
            ASSERT_NEAR(glm::dot(mesh.normals[mesh.indices[i + corner]], face), 1, 1e-4f)
                << "triangle " << i / 3;
    }
}

// Lets an exception from the bake pass through to the caller, which the refusal test relies on.
std::unique_ptr<Model> Bake(std::vector<Model::Part> parts) {
    auto model = std::make_unique<Model>();
    model->parts = std::move(parts);
    model->Bake();
    return model;
}

Model::Part Part(ModelShape shape, Vec3 scale = Vec3(1)) {
    Model::Part part;
    part.shape = shape;
    part.scale = scale;
    return part;
}

TEST(Model, BakesEachShapeClosedOutwardAndFlat) {
    Model::Part lathe = Part(ModelShape::Lathe);
    // The profile starts and ends at radius 0, which closes the solid at both ends. Its first and
    // last pieces give one triangle per segment and the two between give two, so 48 triangles mean
    // 8 segments.
    lathe.profile = {{0, 0}, {0.5f, 0}, {0.2f, 0.5f}, {0.4f, 1}, {0, 1}};
    Model::Part extrusion = Part(ModelShape::Extrusion, {1, 1, 2});
    // An L, concave, given clockwise: the bake must turn it round.
    extrusion.outline = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    Model::Part rounded = Part(ModelShape::Box, {2, 1, 1});
    rounded.round = 0.2f;
    Model::Part frustum = Part(ModelShape::Cone);
    frustum.top = 0.5f;
    struct Case {
        const char* name;
        Model::Part part;
        int triangles;
        // The volume of the true shape, and a little less for the low-poly one inside it.
        float minVolume, maxVolume;
    };
    // The counts follow from the shapes. The L has 6 corners: 4 triangles for each of two caps and
    // 2 for each of 6 sides make 20. Its area of 3 times the depth of 2 gives the volume 6. The
    // truncated cone runs from radius 0.5 to 0.25 over height 1, about 0.458, so 0.459 is just
    // above the true solid.
    const Case cases[] = {
        {"box", Part(ModelShape::Box, {2, 1, 0.5f}), 12, 0.999f, 1.001f},
        {"rounded box", rounded, 108, 1.8f, 1.874f},
        {"sphere", Part(ModelShape::Sphere), 48, 0.35f, Pi / 6},
        {"capsule", Part(ModelShape::Capsule, {0.5f, 0.5f, 2}), 64, 0.25f, 0.361f},
        {"cone", Part(ModelShape::Cone), 16, 0.2f, Pi / 12},
        {"truncated cone", frustum, 32, 0.35f, 0.459f},
        {"lathe", lathe, 48, 0.05f, 1},
        {"extrusion", extrusion, 20, 5.999f, 6.001f},
    };
    for (const Case& each : cases) {
        // Adds the shape's name to any failure in this pass, including those inside
        // ExpectFlatNormals.
        SCOPED_TRACE(each.name);
        const auto model = Bake({each.part});
        EXPECT_EQ(model->TriangleCount(), each.triangles);
        EXPECT_GT(SignedVolume(*model), each.minVolume);
        EXPECT_LT(SignedVolume(*model), each.maxVolume);
        ExpectFlatNormals(*model);
    }
}

TEST(Model, PlacesPartsAndKeepsMirroredOnesOutward) {
    // The negative x scale mirrors the sphere, which reverses the turn of its triangles unless the
    // bake swaps their corners back.
    Model::Part left = Part(ModelShape::Sphere, {-1, 1, 1});
    left.position = {-2, 0, 0};
    left.color = Color::Hex(0xF0443A);
    Model::Part right = Part(ModelShape::Box, {1, 1, 3});
    right.position = {2, 0, -1.5f};
    right.rotation = {0, 0, 90};
    const auto baked = Bake({left, right});
    const Model& model = *baked;

    EXPECT_EQ(model.TriangleCount(), 48 + 12);
    EXPECT_GT(SignedVolume(model), 0);
    ExpectFlatNormals(model);
    // Vertices keep the order of the parts: the first belongs to the sphere, the last to the box,
    // which was given no color and so has the default one.
    EXPECT_EQ(model.colors.front(), Color::Hex(0xF0443A).Packed());
    EXPECT_EQ(model.colors.back(), Color().Packed());
    // The sphere has radius 0.5 around x = -2, which gives -2.5. The box is 1 wide around x = 2,
    // and the quarter turn about z leaves that width as it is, which gives 2.5. Its length of 3
    // around z = -1.5 reaches down to -3.
    const Bounds& bounds = model.GetBounds();
    EXPECT_NEAR(bounds.min.x, -2.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(bounds.min.z, -3, 1e-4f);
    EXPECT_EQ(model.revision, 1u);
}

TEST(Model, RefusesPartsThatMakeNoShape) {
    Model::Part flat = Part(ModelShape::Box, {1, 0, 1});
    Model::Part shortProfile = Part(ModelShape::Lathe);
    shortProfile.profile = {{1, 0}};
    Model::Part crossed = Part(ModelShape::Extrusion);
    // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5), so the
    // outline has no clear inside.
    crossed.outline = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    Model::Part tooFine = Part(ModelShape::Sphere);
    tooFine.segments = 500;
    // A good box goes first each time, so one valid part doesn't save a model with a bad one.
    for (const Model::Part& part : {flat, shortProfile, crossed, tooFine})
        EXPECT_THROW(Bake({Part(ModelShape::Box), part}), std::invalid_argument);
    // The loop above already demands the throw; this looks at the message, which counts parts from
    // 0 and so calls the second one part 1.
    try {
        Bake({Part(ModelShape::Box), flat});
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "part 1: a part's scale can't be 0");
    }
}

TEST(Model, LoadsFromContent) {
    Content::AddFile("Models/Pawn.json", R"({"type": "Model", "parts": [
        {"shape": "Sphere", "position": [0, 0, -1], "scale": 0.5, "segments": 6, "color": "#2F8CFF"},
        {"shape": "Cone", "scale": [0.6, 0.6, 1], "segments": 6}]})");
    // The file is asked for without its extension and as a Mesh, although its type says Model.
    const std::shared_ptr<Mesh> mesh = Content::Load<Mesh>("Models/Pawn");
    ASSERT_TRUE(mesh);
    // With 6 segments the sphere has 24 triangles, and the cone has 6 on its side and 6 in its
    // base.
    EXPECT_EQ(mesh->TriangleCount(), 24 + 12);
    EXPECT_EQ(mesh->colors.front(), Color::Hex(0x2F8CFF).Packed());

    Content::AddFile("Models/Broken.json", R"({"type": "Model", "parts": [{"shape": "Pyramid"}]})");
    // The count is a running total, so only the difference tells about this load. The unknown
    // shape must give an empty result and one fault naming the file, not an exception.
    const int faults = Faults::Count();
    EXPECT_FALSE(Content::Find<Mesh>("Models/Broken"));
    EXPECT_EQ(Faults::Count(), faults + 1);
    EXPECT_NE(Faults::Last().find("Models/Broken.json"), std::string::npos);
}

} // namespace
} // namespace fortsack

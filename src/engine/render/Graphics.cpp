#include "engine/render/Graphics.h"

#include "engine/render/Camera.h"
#include "engine/render/Lasting.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace fortsack {

namespace {

constexpr int ShadowMapSize = 2048;
// Casters this far behind the shown part of the world, towards the sun, still cast into it.
constexpr float ShadowCasterReach = 30;
constexpr int BlobSegments = 8;

/// The six planes of a view, with what a box test needs of each worked out once a frame rather than once a
/// box: thousands of boxes a frame are tested against the same planes.
struct ViewVolume {
    std::array<Plane, 6> planes;
    std::array<Vec3, 6> spans;

    explicit ViewVolume(const std::array<Plane, 6>& of = {}) : planes(of) {
        for (std::size_t i = 0; i < planes.size(); ++i)
            spans[i] = glm::abs(planes[i].normal);
    }

    /// Whether the box about `center` reaching `extent` each way lies at least partly inside, as
    /// `Intersects` says of the same box.
    bool Holds(Vec3 center, Vec3 extent) const {
        for (std::size_t i = 0; i < planes.size(); ++i)
            if (planes[i].SignedDistance(center) + glm::dot(extent, spans[i]) < 0)
                return false;
        return true;
    }
};

struct Candidate {
    const Mesh* mesh;
    const Material* material;
    MeshInstance instance;
};

struct PairHash {
    std::size_t operator()(const std::pair<const Mesh*, const Material*>& key) const {
        return std::hash<const void*>()(key.first) * 31 ^ std::hash<const void*>()(key.second);
    }
};

/// Instances grouped by mesh and material. Groups keep the order in which their first instance came, and
/// outlive a frame, so that a steady scene keeps a steady order.
struct Grouping {
    std::vector<std::pair<MeshBatch, std::vector<MeshInstance>>> groups;
    // Looked up only, never iterated.
    std::unordered_map<std::pair<const Mesh*, const Material*>, std::size_t, PairHash> index;

    void Clear() {
        for (auto& group : groups)
            group.second.clear();
    }

    /// A few dozen kinds of mesh and material come by thousands a frame: the last group of each slot is
    /// remembered before the index is asked.
    struct Recent {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        std::size_t group = 0;
    };
    static constexpr std::size_t RecentSlots = 64;
    std::array<Recent, RecentSlots> recent{};

    void Add(const Mesh& mesh, const Material& material, const MeshInstance& instance) {
        // Addresses are aligned, so their low bits say nothing: the product's high bits pick the slot.
        constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
        const auto bits =
            (reinterpret_cast<std::uintptr_t>(&mesh) ^ (reinterpret_cast<std::uintptr_t>(&material) << 1)) *
            Spread;
        Recent& slot = recent[(bits >> 58) % RecentSlots];
        if (slot.mesh != &mesh || slot.material != &material) {
            const auto [found, added] = index.try_emplace({&mesh, &material}, groups.size());
            if (added)
                groups.push_back({{&mesh, &material}, {}});
            slot = {&mesh, &material, found->second};
        }
        groups[slot.group].second.push_back(instance);
    }

    void Fill(std::vector<MeshBatch>& batches, std::vector<MeshInstance>& instances) {
        for (auto& [batch, grouped] : groups) {
            if (grouped.empty())
                continue;
            batches.push_back({batch.mesh, batch.material, static_cast<std::uint32_t>(instances.size()),
                               static_cast<std::uint32_t>(grouped.size())});
            instances.insert(instances.end(), grouped.begin(), grouped.end());
        }
        // The keys of meshes and materials that are gone would otherwise pile up.
        if (groups.size() > 4 * (batches.size() + 16)) {
            groups.clear();
            index.clear();
            recent.fill({});
        }
    }
};

/// The frame's visible instances, gathered and then grouped.
struct Batcher {
    Grouping opaque;
    /// Out of view, but in the shadow map's.
    Grouping casters;
    /// In the order they came; drawn in the order of `transparentDepths`.
    std::vector<Candidate> transparent;
    /// Each transparent candidate's depth along the view, with its place in `transparent`: sorting these
    /// small pairs rather than the candidates keeps a crowd's blob shadows cheap to order.
    std::vector<std::pair<float, std::uint32_t>> transparentDepths;
    ViewVolume view;
    std::optional<ViewVolume> shadowView;
    Vec3 eye;
    Vec3 forward;

    void Reset(const std::array<Plane, 6>& frustum, Vec3 cameraPosition, Vec3 cameraForward) {
        opaque.Clear();
        casters.Clear();
        transparent.clear();
        transparentDepths.clear();
        view = ViewVolume(frustum);
        shadowView.reset();
        eye = cameraPosition;
        forward = cameraForward;
    }

    void Offer(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color) {
        if (mesh.indices.empty())
            return;
        // As `TransformBounds`, kept as a centre and an extent, which is what the test reads.
        const Bounds& own = mesh.GetBounds();
        const Vec3 center = matrix * Vec4(own.Center(), 1);
        const Vec3 half = own.Size() * 0.5f;
        const Vec3 extent = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                            glm::abs(Vec3(matrix[2])) * half.z;
        if (!view.Holds(center, extent)) {
            // Something just out of view may still throw its shadow into it.
            if (shadowView && material.castsShadow && !material.transparent &&
                shadowView->Holds(center, extent))
                casters.Add(mesh, material, {matrix, color});
            return;
        }
        if (material.transparent) {
            transparentDepths.push_back(
                {glm::dot(center - eye, forward), static_cast<std::uint32_t>(transparent.size())});
            transparent.push_back({&mesh, &material, {matrix, color}});
            return;
        }
        opaque.Add(mesh, material, {matrix, color});
    }

    /// Adds the gathered instances to `instances` and their batches to the lists; what only casts shadows
    /// goes to `casters`, when given.
    void Fill(std::vector<MeshBatch>& opaqueBatches, std::vector<MeshBatch>& transparentBatches,
              std::vector<MeshBatch>* casterBatches, std::vector<MeshInstance>& instances) {
        opaque.Fill(opaqueBatches, instances);
        if (casterBatches)
            casters.Fill(*casterBatches, instances);
        // Far to near; equals keep the order they came in, so a frame looks like the last.
        std::stable_sort(transparentDepths.begin(), transparentDepths.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, place] : transparentDepths) {
            const Candidate& candidate = transparent[place];
            if (transparentBatches.empty() || transparentBatches.back().mesh != candidate.mesh ||
                transparentBatches.back().material != candidate.material)
                transparentBatches.push_back(
                    {candidate.mesh, candidate.material, static_cast<std::uint32_t>(instances.size()), 0});
            instances.push_back(candidate.instance);
            ++transparentBatches.back().instanceCount;
        }
    }
};

struct State {
    RenderList<MeshRenderer> renderers;
    RenderList<BlobShadow> blobs;
    Batcher batcher;
    /// One for each camera drawn over the main one, each keeping its groups' order from frame to frame.
    std::vector<Batcher> overlayBatchers;
    /// What systems submitted this frame, which the further cameras are offered too.
    std::vector<Candidate> submitted;
    bool collecting = false;
};

State& GetState() {
    static Lasting<State> state;
    return *state;
}

int SamplesFor(Quality quality) {
    switch (quality) {
    case Quality::High: return 4;
    case Quality::Medium: return 2;
    case Quality::Low: return 1;
    }
    return 1;
}

void SetView(DrawList::View& view, const Camera& camera) {
    view.enabled = true;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.GetNode().Position();
    view.clearColor = camera.clearColor;
}

Vec3 Forward(const Camera& camera) {
    return Normalized(camera.GetNode().Rotation() * Vec3(0, 0, 1));
}

/// Offers every live renderer to the batcher, and the blob shadows when they stand in for a shadow map.
void OfferScene(State& state, Batcher& batcher, bool blobs) {
    for (const MeshRenderer* renderer : state.renderers.items)
        if (renderer->mesh)
            batcher.Offer(*renderer->mesh, renderer->GetMaterial(), renderer->GetNode().WorldMatrix(),
                          renderer->color);
    if (!blobs)
        return;
    for (const BlobShadow* blob : state.blobs.items) {
        const Node& node = blob->GetNode();
        const Vec3 scale = node.WorldScale();
        const float size = blob->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        const Vec3 place = node.Position() + Vec3(0, 0, blob->offset);
        batcher.Offer(Graphics::BlobMesh(), Graphics::BlobMaterial(),
                      Compose(place, Quat(1, 0, 0, 0), Vec3(size, size, 1)), Color{1, 1, 1, blob->opacity});
    }
}

/// The views of these cameras, each with what it sees: those of greater depth than the main one, or those
/// that draw into textures. The batchers from `firstBatcher` on are theirs.
void AddViews(DrawList& list, State& state, const std::vector<Camera*>& cameras,
              std::vector<DrawList::Overlay>& views, std::size_t firstBatcher) {
    if (state.overlayBatchers.size() < firstBatcher + cameras.size())
        state.overlayBatchers.resize(firstBatcher + cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        DrawList::Overlay& overlay = views.emplace_back();
        SetView(overlay.view, camera);
        const Vec4 share = camera.targetTexture ? Vec4(0, 0, 1, 1) : camera.viewport;
        overlay.area = {{share.x, share.y}, {share.x + share.z, share.y + share.w}};
        overlay.target = camera.targetTexture.get();
        Batcher& batcher = state.overlayBatchers[firstBatcher + i];
        batcher.Reset(camera.FrustumPlanes(), overlay.view.position, Forward(camera));
        // An overlay has no shadow map: its units stand on blobs.
        OfferScene(state, batcher, true);
        for (const Candidate& candidate : state.submitted)
            batcher.Offer(*candidate.mesh, *candidate.material, candidate.instance.matrix,
                          candidate.instance.color);
        batcher.Fill(overlay.opaque, overlay.transparent, nullptr, list.instances);
    }
}

void SetLight(DrawList& list) {
    const Light* light = Light::Main();
    if (!light) {
        // Unlit worlds show their flat colours.
        list.light.color = {0, 0, 0, 1};
        list.light.ambient = {1, 1, 1, 1};
        return;
    }
    list.light.direction = Normalized(light->GetNode().Rotation() * Vec3(0, 0, 1));
    list.light.color = (light->color * light->intensity).WithAlpha(1);
    list.light.ambient = light->ambient;
    list.light.shadows = light->shadows && list.quality == Quality::High && list.view.enabled;
    if (list.light.shadows)
        list.light.shadowMatrix = ShadowMatrix(list.view.view, list.view.projection, list.light.direction,
                                               Graphics::shadowDistance, ShadowMapSize);
}

void SetFog(DrawList& list) {
    if (const Fog* fog = Fog::Main())
        list.fog = {true, fog->color, fog->start, fog->end, fog->density};
}

} // namespace

int DrawList::TriangleCount() const {
    int triangles = 0;
    const auto count = [&](const std::vector<MeshBatch>& batches) {
        for (const MeshBatch& batch : batches)
            triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instanceCount);
    };
    count(opaque);
    count(transparent);
    for (const std::vector<Overlay>* views : {&overlays, &textureViews})
        for (const Overlay& overlay : *views) {
            count(overlay.opaque);
            count(overlay.transparent);
        }
    return triangles;
}

void Graphics::BuildDrawList(DrawList& list) {
    State& state = GetState();
    list.Clear();
    list.quality = _quality;
    list.samples = SamplesFor(_quality);

    const Camera* camera = Camera::Main();
    if (camera)
        SetView(list.view, *camera);
    SetLight(list);
    SetFog(list);

    state.batcher.Reset(camera ? camera->FrustumPlanes() : std::array<Plane, 6>{}, list.view.position,
                        camera ? Forward(*camera) : Vec3(0, 0, 1));
    if (list.light.shadows)
        state.batcher.shadowView.emplace(FrustumPlanes(list.light.shadowMatrix));

    state.submitted.clear();
    state.collecting = true;
    struct EndCollecting {
        ~EndCollecting() { GetState().collecting = false; }
    } endCollecting;
    collecting.RaiseGuarded(list);

    state.renderers.Compact();
    state.blobs.Compact();
    // A texture's view is drawn whether or not the world is: a screen may show it over nothing.
    const std::vector<Camera*> textureCameras = Camera::TextureViews();
    AddViews(list, state, textureCameras, list.textureViews, 0);
    if (!camera)
        return;
    OfferScene(state, state.batcher, !list.light.shadows);
    state.batcher.Fill(list.opaque, list.transparent, &list.shadowCasters, list.instances);
    AddViews(list, state, Camera::Overlays(), list.overlays, textureCameras.size());
}

void Graphics::Submit(const Mesh& mesh, const Material& material, const Mat4& matrix, Color color) {
    if (!GetState().collecting)
        throw std::logic_error("Graphics::Submit is only for handlers of Graphics::collecting");
    GetState().batcher.Offer(mesh, material, matrix, color);
    GetState().submitted.push_back({&mesh, &material, {matrix, color}});
}

void Graphics::Add(MeshRenderer& renderer) {
    GetState().renderers.Add(renderer);
}
void Graphics::Remove(MeshRenderer& renderer) {
    GetState().renderers.Remove(renderer);
}
void Graphics::Add(BlobShadow& shadow) {
    GetState().blobs.Add(shadow);
}
void Graphics::Remove(BlobShadow& shadow) {
    GetState().blobs.Remove(shadow);
}

const Mesh& Graphics::BlobMesh() {
    // A disc of radius 1 on the ground plane, dark at the centre and fading out at the rim.
    static const auto mesh = [] {
        auto disc = std::make_shared<Mesh>();
        const std::uint32_t centre = Color{0, 0, 0, 1}.Packed();
        const std::uint32_t middle = Color{0, 0, 0, 0.6f}.Packed();
        const std::uint32_t rim = Color{0, 0, 0, 0}.Packed();
        disc->positions.push_back(Vec3(0));
        disc->colors.push_back(centre);
        for (int ring = 1; ring <= 2; ++ring)
            for (int i = 0; i < BlobSegments; ++i) {
                const float angle = 2 * Pi * i / BlobSegments;
                const float radius = ring == 1 ? 0.6f : 1.f;
                disc->positions.push_back({std::cos(angle) * radius, std::sin(angle) * radius, 0});
                disc->colors.push_back(ring == 1 ? middle : rim);
            }
        const auto inner = [](int i) { return static_cast<std::uint32_t>(1 + i % BlobSegments); };
        const auto outer = [](int i) {
            return static_cast<std::uint32_t>(1 + BlobSegments + i % BlobSegments);
        };
        // Seen from above (from -z), each triangle turns clockwise.
        for (int i = 0; i < BlobSegments; ++i) {
            disc->indices.insert(disc->indices.end(), {0, inner(i + 1), inner(i)});
            disc->indices.insert(disc->indices.end(), {inner(i), inner(i + 1), outer(i + 1)});
            disc->indices.insert(disc->indices.end(), {inner(i), outer(i + 1), outer(i)});
        }
        disc->normals.assign(disc->positions.size(), Vec3(0, 0, -1));
        disc->MarkChanged();
        return disc;
    }();
    return *mesh;
}

const Material& Graphics::BlobMaterial() {
    static const auto material = [] {
        auto shadow = std::make_shared<Material>();
        shadow->unlit = true;
        shadow->transparent = true;
        shadow->castsShadow = false;
        shadow->receivesShadow = false;
        return shadow;
    }();
    return *material;
}

Mat4 ShadowMatrix(const Mat4& cameraView, const Mat4& cameraProjection, Vec3 lightDirection, float distance,
                  int mapSize) {
    // The corners of the view, cut off at `distance` from the camera.
    const Mat4 toView = glm::inverse(cameraProjection);
    const Mat4 toWorld = glm::inverse(cameraView);
    std::array<Vec3, 8> corners;
    int count = 0;
    for (float y : {-1.f, 1.f})
        for (float x : {-1.f, 1.f}) {
            const auto unproject = [&](float depth) {
                const Vec4 point = toView * Vec4(x, y, depth, 1);
                return Vec3(point) / point.w;
            };
            const Vec3 nearPoint = unproject(-1), farPoint = unproject(1);
            const float reach = farPoint.z - nearPoint.z;
            const float t = reach > 0 ? std::min(1.f, (distance - nearPoint.z) / reach) : 1;
            corners[count++] = toWorld * Vec4(nearPoint, 1);
            corners[count++] = toWorld * Vec4(Mix(nearPoint, farPoint, std::max(t, 0.f)), 1);
        }

    const Vec3 direction = Normalized(lightDirection);
    const Vec3 up = std::abs(direction.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Mat4 lightView = glm::inverse(Compose(Vec3(0), LookRotation(direction, up), Vec3(1)));
    Vec3 low(1e30f), high(-1e30f);
    for (const Vec3& corner : corners) {
        const Vec3 seen = lightView * Vec4(corner, 1);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // Whole texels, so that the shadows' edges don't crawl as the camera moves.
    const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(mapSize);
    if (texel > 0) {
        low = Vec3(glm::floor(Vec2(low) / texel) * texel, low.z);
        high = Vec3(glm::ceil(Vec2(high) / texel) * texel, high.z);
    }
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - ShadowCasterReach, high.z) * lightView;
}

} // namespace fortsack

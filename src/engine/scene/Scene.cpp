/*
 * Keeps the list of loaded scenes and takes each from request to destruction. A scene from Load
 * waits in the list until AdvanceLoading copies its template into the root and then wakes it,
 * while LoadNow does all of that in one call. Unloading is queued and carried out by
 * AdvanceLoading ahead of any building or waking. Lookups walk the same list, so its order, kept
 * scene first, decides which match wins.
 */
#include "engine/scene/Scene.h"

#include "engine/content/Content.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Time.h"
#include "engine/scene/Updates.h"

namespace fortsack {

// The root stores this scene's address, so a Scene must stay where it was made; the list holds it
// by `unique_ptr`.
Scene::Scene(std::string name) : _root(std::move(name)) {
    _root._rootOf = this;
    _root._active = false;
}

void Scene::Build() {
    // The template is copied whole, so references between its nodes hold, and moved into the root, which
    // is inactive until the scene activates: nothing wakes yet.
    std::unique_ptr<Node> copy = Content::LoadTemplate("Scenes/" + Name()).CopyTree();
    // The copy's top node is thrown away. These moves bypass Node's own methods, so owner, parent,
    // callback flags and listener count are all set by hand.
    for (auto& component : copy->_components) {
        component->_node = &_root;
        _root._callbacks |= component->Type().callbacks;
        _root._components.push_back(std::move(component));
    }
    copy->_components.clear();
    for (auto& child : copy->_children) {
        child->_parent = &_root;
        _root._children.push_back(std::move(child));
    }
    copy->_children.clear();
    _root._listeners = _root.CountListeners();
    // Set last, so a template that fails to load leaves the scene unbuilt, and AdvanceLoading
    // drops it.
    _built = true;
}

void Scene::Activate() {
    _root._active = true;
    _root.RefreshActivity();
}

namespace {

struct Loaded {
    std::unique_ptr<Scene> scene;
    int requestedIn = 0;
};

struct State {
    std::vector<Loaded> scenes;
    Scene* active = nullptr;
    Scene* kept = nullptr;
    std::vector<Ref<Scene>> unloading;
};

State& S() {
    static Immortal<State> state;
    return *state;
}

void DestroyContents(Scene& scene) {
    for (Node* node : scene.Root().Children())
        Destruction::DestroyNow(*node);
}

} // namespace

Scene& Scenes::Load(std::string name) {
    Kept();
    State& s = S();
    s.scenes.push_back({std::make_unique<Scene>(std::move(name)), Time::Frame()});
    return *s.scenes.back().scene;
}

Scene& Scenes::LoadNow(std::string name) {
    Kept();
    State& s = S();
    // Built before it is listed, so a throw from Build leaves the list as it was; listed before it
    // wakes, so code run by Activate already finds it.
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->Build();
    Scene& loaded = *scene;
    s.scenes.push_back({std::move(scene), Time::Frame()});
    if (!s.active || s.active == s.kept)
        s.active = &loaded;
    loaded.Activate();
    return loaded;
}

void Scenes::Unload(Scene& scene) {
    if (&scene == S().kept)
        throw std::logic_error("the kept scene lasts as long as the process");
    S().unloading.emplace_back(scene);
}

Scene& Scenes::Active() {
    State& s = S();
    return s.active ? *s.active : Kept();
}

void Scenes::SetActive(Scene& scene) {
    S().active = &scene;
}

Scene& Scenes::Kept() {
    State& s = S();
    if (!s.kept) {
        auto kept = std::make_unique<Scene>("Kept");
        kept->_built = true;
        // Set before Activate, so a call to Kept made meanwhile returns this scene instead of
        // making a second one.
        s.kept = kept.get();
        s.scenes.insert(s.scenes.begin(), {std::move(kept), 0});
        s.kept->Activate();
    }
    return *s.kept;
}

void Scenes::KeepAcrossScenes(Node& node) {
    node.SetParent(&Kept().Root(), Keep::World);
}

Scene* Scenes::Find(std::string_view name) {
    for (const Loaded& loaded : S().scenes)
        if (loaded.scene->Name() == name)
            return loaded.scene.get();
    return nullptr;
}

namespace {

// Matches from the end upward: for "Camera/Spotlight" the node must be named Spotlight and its
// parent Camera. The climb can reach the scene's root, so a scene's name may serve as the first
// part.
bool EndsWithPath(const Node& node, std::string_view path) {
    const Node* at = &node;
    while (!path.empty()) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->name != last)
            return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        at = at->Parent();
    }
    return true;
}

Node* FindActiveBelow(const Node& node, std::string_view path) {
    for (Node* child : node.Children()) {
        if (!child->IsActiveInHierarchy())
            continue;
        if (EndsWithPath(*child, path))
            return child;
        if (Node* match = FindActiveBelow(*child, path))
            return match;
    }
    return nullptr;
}

} // namespace

Node* Scenes::FindNode(std::string_view path) {
    // EndsWithPath accepts any node for an empty path.
    if (path.empty())
        return nullptr;
    for (Scene* scene : All())
        if (Node* match = FindActiveBelow(scene->Root(), path))
            return match;
    return nullptr;
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> all;
    for (const Loaded& loaded : S().scenes)
        if (loaded.scene->IsActivated())
            all.push_back(loaded.scene.get());
    return all;
}

void Scenes::AdvanceLoading() {
    State& s = S();
    // The queue is taken out first, so an Unload made during teardown waits for the next call.
    for (const Ref<Scene>& ref : std::exchange(s.unloading, {}))
        if (Scene* scene = ref.Get()) {
            DestroyContents(*scene);
            if (s.active == scene)
                s.active = nullptr;
            std::erase_if(s.scenes, [scene](const Loaded& loaded) { return loaded.scene.get() == scene; });
        }

    for (std::size_t i = 0; i < s.scenes.size(); ++i) {
        Loaded& loaded = s.scenes[i];
        // A scene requested in frame 10 is passed over while the frame is still 10 and built in
        // frame 11.
        if (loaded.scene->_built || loaded.requestedIn >= Time::Frame())
            continue;
        try {
            loaded.scene->Build();
        } catch (const std::exception& error) {
            Faults::Report("scene " + loaded.scene->Name(), error);
            // At index 0 the decrement wraps around and the loop's increment brings it back to 0,
            // so the scene that slid into the gap is still visited.
            s.scenes.erase(s.scenes.begin() + static_cast<std::ptrdiff_t>(i--));
        }
    }

    // In the order they were added; a held scene holds back all that came after it.
    for (std::size_t i = 0; i < s.scenes.size(); ++i) {
        Scene& scene = *s.scenes[i].scene;
        if (scene.IsActivated())
            continue;
        if (!scene._built || scene.held)
            break;
        scene.Activate();
    }
}

void Scenes::UnloadAll() {
    State& s = S();
    // Backwards, so the kept scene is emptied last; no scene is freed until all are emptied.
    for (auto loaded = s.scenes.rbegin(); loaded != s.scenes.rend(); ++loaded)
        DestroyContents(*loaded->scene);
    s.scenes.clear();
    s.unloading.clear();
    s.active = s.kept = nullptr;
}

} // namespace fortsack

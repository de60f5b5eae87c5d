#pragma once

#include "engine/scene/Node.h"

namespace fortsack {

/// A named tree of nodes. Scenes are authored as templates under "Scenes/".
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _root.name; }
    /// The parent of the scene's top nodes.
    Node& Root() { return _root; }

    /// While set, a loaded scene waits, and so do all that were added after it.
    bool held = false;

    bool IsActivated() const { return _root.IsActiveInHierarchy(); }
    /// 0 until the scene is built, `BuiltProgress` while it waits, and 1 once it is activated.
    float Progress() const { return IsActivated() ? 1 : _built ? BuiltProgress : 0; }
    static constexpr float BuiltProgress = 0.9f;

private:
    friend class Scenes;

    void Build();
    void Activate();

    Node _root;
    bool _built = false;
};

/// The loaded scenes.
class Scenes {
public:
    /// Adds a scene, which is built at the start of a later frame and then activated unless it is `held`.
    static Scene& Load(std::string name);
    /// Adds, builds and activates a scene at once. The first one loaded this way becomes the active scene.
    static Scene& LoadNow(std::string name);
    /// Destroys the scene's nodes, and then the scene, at the start of the next frame.
    static void Unload(Scene& scene);

    /// Where nodes without a parent go. Until there is another, the kept scene.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// The scene of the objects that last as long as the process.
    static Scene& Kept();
    /// Moves a node to the top of the kept scene.
    static void KeepAcrossScenes(Node& node);

    static Scene* Find(std::string_view name);
    /// The activated scenes in the order they were added, the kept scene first.
    static std::vector<Scene*> All();

    /// The first active node, depth first through the activated scenes, whose name is the path's last part
    /// and whose parents' names are the parts before it ("Camera/Spotlight"). Not anchored at the root, so
    /// a node is found wherever an installer has gathered it.
    static Node* FindNode(std::string_view path);

    /// The first T in any activated scene.
    template <class T>
    static T* FindComponent(Search search = Search::Active) {
        for (Scene* scene : All())
            if (T* match = scene->Root().FindInChildren<T>(search))
                return match;
        return nullptr;
    }

private:
    friend class Engine;

    static void AdvanceLoading();
    static void UnloadAll();
};

} // namespace fortsack

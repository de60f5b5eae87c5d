#pragma once

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class Scene;

/// What re-parenting preserves: the node's place in the world, or its values relative to the parent.
enum class Keep { World, Local };

/// Whether a search looks at nodes that are switched off. The node it starts from always counts.
enum class Search { Active, All };

/// A place in a scene's tree, with components and children, both of which it owns.
class Node final : public Object {
public:
    /// A new, active, empty node. Without a parent it goes to the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A node outside any scene, which never becomes active: the root of a template.
    explicit Node(std::string name);
    ~Node() override;

    /// Copies this node and everything below it. References between the copied objects point into the copy.
    /// The copy keeps the local transform and wakes, when active, before this returns.
    Node& Clone(Node* parent = nullptr) const;
    /// The same, with the copy placed in the world before it wakes.
    Node& Clone(Node* parent, Vec3 position, const Quat& rotation = {}) const;

    /// Destroys the node after this frame's late updates, with the children that it has by then.
    void Destroy();

    std::string name;
    std::string tag;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activity

    /// The node's own flag.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Grows each time the node goes inactive, which tells a pooled object's lives apart. See `LifeRef`.
    unsigned Life() const { return _life; }

    // Hierarchy

    /// A scene's top nodes have the scene's root as their parent.
    Node* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or with null a top node of its scene.
    void SetParent(Node* parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, safe to walk while re-parenting.
    std::vector<Node*> Children() const;
    /// The descendant at a path of names, such as "Body/Head".
    Node* FindChild(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();
    /// Null for a template.
    Scene* GetScene() const;
    /// The names from the root down, for messages.
    std::string Path() const;

    // Transform

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the root down; exact unless a rotated child sits in a stretched parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);

    /// Worked out when read, and only when this node or one above it has moved since the last read.
    const Mat4& WorldMatrix() const { return _checkedAt == _moves ? _world : CheckWorldMatrix(); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components

    /// Adds a component, which wakes at once on an active node.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Whether any of the node's components overrides the callback.
    bool Wants(Callback callback) const { return _callbacks & CallbackBit(callback); }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }

    /// The first T on this node or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    /// The first T on this node or below it, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        T* match = Find<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i)
            if (search == Search::All || _children[i]->_active)
                match = _children[i]->FindInChildren<T>(search);
        return match;
    }

    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<T*> AllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

private:
    friend class Component;
    friend class Destruction;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        for (const auto& child : _children)
            if (search == Search::All || child->_active)
                child->Collect(matches, search);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::unique_ptr<Node> CopyTree() const;
    std::unique_ptr<Node> CopyStructure(class CloneMap& copies) const;
    void Remove(Component& component);
    void TearDown();

    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void NotifyMoved();
    const Mat4& CheckWorldMatrix() const;
    void UpdateWorldMatrix() const;
    /// Nodes at or below this one whose components want `WhenMoved`.
    int CountListeners() const;
    void AddListeners(int delta);

    mutable Mat4 _world;
    // The world matrix is pulled, not pushed: a move marks only the node itself, and a reader compares the
    // parent's count of changes with the one this node's matrix was built on. A move then costs the same
    // for a figure of thirty parts as for one. Only nodes with `WhenMoved` listeners below are walked.
    // Every move anywhere counts one: a matrix checked since the last move is good as it is, so that reading
    // a whole scene's worth of nodes between two moves looks at each ancestor once.
    inline static std::uint64_t _moves = 1;
    mutable std::uint64_t _checkedAt = 0;
    mutable std::uint64_t _worldChanges = 0;
    mutable std::uint64_t _parentChanges = 0;
    int _listeners = 0;
    bool _identityLocal = true;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    Node* _parent = nullptr;
    mutable bool _moved = true;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _tornDown = false;
    unsigned _callbacks = 0;
    unsigned _life = 0;
    int _layer = 0;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _rootOf = nullptr;
};

} // namespace fortsack

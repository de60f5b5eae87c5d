/*
 * Keeps a tree of nodes, each owning its children and components, consistent while it is built,
 * moved, switched, copied and torn down. Structural changes settle ownership and parent links
 * first, then the listener counts of the ancestors, and refresh activity last, because that wakes
 * components whose code may look at the tree. World matrices are derived on demand: a setter marks
 * its node and raises the shared move count, and the next read climbs the parents to see what must
 * be rebuilt. Cloning makes a detached copy with its references relinked, then adopts it, so that
 * no copy wakes half built.
 */
#include "engine/scene/Node.h"

#include "engine/content/Fields.h"
#include "engine/core/Faults.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Updates.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <stdexcept>

namespace fortsack {

namespace {

// The comparison is exact. Quat(-1, 0, 0, 0) describes the same rotation, yet it fails the test
// and merely misses the shortcut in `UpdateWorldMatrix`.
bool IsIdentity(Vec3 position, const Quat& rotation, Vec3 scale) {
    return position == Vec3(0) && rotation == Quat(1, 0, 0, 0) && scale == Vec3(1);
}

} // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& target = parent ? *parent : Scenes::Active().Root();
    return target.Adopt(std::make_unique<Node>(std::move(name)));
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    TearDown();
}

void Node::Destroy() {
    Destruction::Queue(*this);
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= 32)
        throw std::out_of_range("no layer " + std::to_string(layer));
    if (_layer == layer)
        return;
    _layer = layer;
    // Walks by index because a callback may add a component, which could invalidate iterators; the
    // component itself stays put, being held by pointer.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Faults::Guard([&] { return component.Type().name + ".WhenLayerChanged"; },
                      [&] { component.WhenLayerChanged(); });
    }
}

// Activity

void Node::SetActive(bool active) {
    if (_active == active)
        return;
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // A node without a parent counts as active only if it is a scene's root, which keeps templates
    // and detached trees asleep whatever their own flag says.
    const bool active = _active && (_parent ? _parent->_activeInHierarchy : _rootOf != nullptr) && !_tornDown;
    if (active == _activeInHierarchy)
        return;
    // First the whole subtree changes, then its components learn of it in hierarchy order, so that a wake
    // sees every node of a freshly built tree already active.
    std::vector<Ref<Component>> affected;
    _activeInHierarchy = active;
    SpreadActivity(affected);
    for (const Ref<Component>& ref : affected)
        if (Component* component = ref.Get())
            component->Synchronise();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    if (!_activeInHierarchy)
        ++_life;
    for (const auto& component : _components)
        affected.emplace_back(component.get());
    for (const auto& child : _children) {
        // A child whose effective state stays the same is skipped with its whole subtree: when the
        // parent wakes, a child that is switched off was inactive and remains so, and so does
        // everything below it.
        const bool active = child->_active && _activeInHierarchy && !child->_tornDown;
        if (active != child->_activeInHierarchy) {
            child->_activeInHierarchy = active;
            child->SpreadActivity(affected);
        }
    }
}

// Hierarchy

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *child;
    adopted._parent = this;
    _children.push_back(std::move(child));
    // A fresh node hasn't been read, so nothing has been told where it was: no move to report.
    adopted._moved = true;
    ++_moves;
    AddListeners(adopted._listeners);
    adopted.RefreshActivity();
    return adopted;
}

// Hands ownership to the caller and takes this subtree's listeners off the old ancestors. The node
// must have a parent. Activity stays as it was until the caller attaches the node again and
// refreshes it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto found =
        std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    // Taken out before the erase, which would otherwise destroy this very node.
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    _parent->AddListeners(-_listeners);
    _parent = nullptr;
    _moved = true;
    ++_moves;
    return self;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (_rootOf)
        throw std::logic_error("a scene's root has no parent");
    Node& target = parent ? *parent : (GetScene() ? GetScene()->Root() : Scenes::Active().Root());
    if (target.IsWithin(*this))
        throw std::invalid_argument(Path() + " can't go below itself");

    // World values are read while the old parents are still linked; after `Detach` they would no
    // longer include them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<Node> self = _parent ? Detach() : nullptr;
    if (!self)
        throw std::logic_error(Path() + " is the root of a template");
    _parent = &target;
    if (keep == Keep::World) {
        _position = target.ToLocal(position);
        _rotation = Inverse(target.Rotation()) * rotation;
        const Vec3 parentScale = target.WorldScale();
        // A world scale of 6 below a parent scaled by 2 becomes a local 3. An axis that the parent
        // flattens to 0 can't be divided out, so it takes the world value as it is.
        for (int axis = 0; axis < 3; ++axis)
            _scale[axis] = parentScale[axis] != 0 ? scale[axis] / parentScale[axis] : scale[axis];
    }
    target._children.push_back(std::move(self));
    target.AddListeners(_listeners);
    // The move is reported before activity is refreshed, so components that wake or sleep through
    // the new parent do so with its transform already in effect.
    MarkMoved();
    RefreshActivity();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

// Follows one name per level: "Body/Head" looks for "Body" among the children, then for "Head"
// below it. The first sibling with a matching name is taken for good, so if that one lacks "Head"
// the result is null even when a second "Body" has it. An empty path gives the node itself.
Node* Node::FindChild(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children)
            if (child->name == first) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

bool Node::IsWithin(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->_parent)
        if (node == &ancestor)
            return true;
    return false;
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(
        std::ranges::find_if(siblings, [this](const auto& s) { return s.get() == this; }) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    // The index is the final position, counted after removal: in A, B, C, D, moving A to 2 leaves
    // B, C, D and then gives B, C, A, D.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::MakeLastSibling() {
    SetSiblingIndex(_parent ? static_cast<int>(_parent->_children.size()) : 0);
}

Scene* Node::GetScene() const {
    const Node* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->_rootOf;
}

std::string Node::Path() const {
    return _parent && !_parent->_rootOf ? _parent->Path() + "/" + name : name;
}

// Transform

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    _rotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Undoes the parent's rotation first: below a parent turned 90 degrees, a world turn of 120 about
// the same axis is stored as 30.
void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // World matrices are products of placements, rotations and scales: affine, whose inverse is cheaper.
    return glm::affineInverse(WorldMatrix()) * Vec4(worldPoint, 1);
}

// Each transform setter ends here. `_identityLocal` has to follow the stored values, since a stale
// true would make `UpdateWorldMatrix` ignore them.
void Node::MarkMoved() {
    _moved = true;
    ++_moves;
    _identityLocal = IsIdentity(_position, _rotation, _scale);
    NotifyMoved();
}

void Node::NotifyMoved() {
    if (_listeners == 0)
        return;
    if (Wants(Callback::WhenMoved))
        for (std::size_t i = 0; i < _components.size(); ++i)
            if (Component& component = *_components[i]; component.Type().Wants(Callback::WhenMoved))
                Faults::Guard([&] { return component.Type().name + ".WhenMoved"; },
                              [&] { component.WhenMoved(); });
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifyMoved();
}

// Brings the parents up to date first, then compares counts: if the parent's matrix has changed 5
// times and this one was built on change 4, it is rebuilt. Storing `_moves` lets further reads
// return at once until something moves again.
const Mat4& Node::CheckWorldMatrix() const {
    if (_parent) {
        _parent->WorldMatrix();
        if (_parent->_worldChanges != _parentChanges)
            _moved = true;
    }
    if (_moved)
        UpdateWorldMatrix();
    _checkedAt = _moves;
    return _world;
}

void Node::UpdateWorldMatrix() const {
    // Most parts of a figure sit at their parent's origin: they share its matrix.
    if (_identityLocal)
        _world = _parent ? _parent->_world : Mat4(1);
    else
        _world = _parent ? _parent->_world * Compose(_position, _rotation, _scale)
                         : Compose(_position, _rotation, _scale);
    if (_parent)
        _parentChanges = _parent->_worldChanges;
    ++_worldChanges;
    _moved = false;
}

int Node::CountListeners() const {
    int listeners = Wants(Callback::WhenMoved) ? 1 : 0;
    for (const auto& child : _children)
        listeners += child->_listeners;
    return listeners;
}

void Node::AddListeners(int delta) {
    for (Node* node = this; node && delta != 0; node = node->_parent)
        node->_listeners += delta;
}

// Components

Component& Node::Add(const ComponentType& type) {
    std::unique_ptr<Component> created = type.create();
    Component& component = *created;
    component._node = this;
    component._type = &type;
    // A node counts once however many of its components listen, so the total changes only when the
    // first one arrives.
    const bool listened = Wants(Callback::WhenMoved);
    _callbacks |= type.callbacks;
    if (!listened && Wants(Callback::WhenMoved))
        AddListeners(1);
    _components.push_back(std::move(created));
    component.Synchronise();
    return component;
}

void Node::Remove(Component& component) {
    component.TearDown();
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    const bool listened = Wants(Callback::WhenMoved);
    // Another component may want the same callback, so the bits are gathered anew from those that
    // remain.
    _callbacks = 0;
    for (const auto& remaining : _components)
        _callbacks |= remaining->Type().callbacks;
    if (listened && !Wants(Callback::WhenMoved))
        AddListeners(-1);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Node::TearDown() {
    if (_tornDown)
        return;
    // Set first, so that a nested call returns at once and `RefreshActivity` can't wake the node
    // again.
    _tornDown = true;
    // Like deactivation, in hierarchy order: this node's components, then its children's.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->TearDown();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->TearDown();
    _activeInHierarchy = false;
}

// Cloning

Node& Node::Clone(Node* parent) const {
    Node& target = parent ? *parent : Scenes::Active().Root();
    return target.Adopt(CopyTree());
}

Node& Node::Clone(Node* parent, Vec3 position, const Quat& rotation) const {
    Node& target = parent ? *parent : Scenes::Active().Root();
    std::unique_ptr<Node> copy = CopyTree();
    // Placed while it still waits outside the tree, so that it wakes where it belongs.
    copy->_parent = &target;
    // The setters convert world values through `_parent`, so the borrowed link is enough; the
    // target doesn't list or own the copy until `Adopt`.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->_parent = nullptr;
    return target.Adopt(std::move(copy));
}

std::unique_ptr<Node> Node::CopyTree() const {
    CloneMap copies;
    std::unique_ptr<Node> copy = CopyStructure(copies);
    // Now that every copy exists, references between the originals can be pointed at their copies.
    std::vector<Node*> pending{copy.get()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (const auto& component : node->_components)
            for (const Fields::Field& field : Fields::Of(*component).authored)
                field.type->relink(field.value, copies);
        for (const auto& child : node->_children)
            pending.push_back(child.get());
    }
    return copy;
}

// Builds the copy without waking anything: it has no scene, and `_activeInHierarchy` and `_life`
// start afresh. Originals and copies are paired in `copies` for the relinking in `CopyTree`, which
// has to wait until the last child is done.
std::unique_ptr<Node> Node::CopyStructure(CloneMap& copies) const {
    auto copy = std::make_unique<Node>(name);
    copies.Add(*this, *copy);
    copy->tag = tag;
    copy->_layer = _layer;
    copy->_active = _active;
    copy->_position = _position;
    copy->_rotation = _rotation;
    copy->_scale = _scale;
    copy->_callbacks = _callbacks;
    for (const auto& original : _components) {
        std::unique_ptr<Component> component = original->Type().create();
        component->_node = copy.get();
        component->_type = &original->Type();
        component->_enabled = original->_enabled;
        const Fields from = Fields::Of(*original);
        const Fields to = Fields::Of(*component);
        // Both lists come from the same component type, so equal indices mean the same field.
        for (std::size_t i = 0; i < from.authored.size(); ++i)
            from.authored[i].type->copy(from.authored[i].value, to.authored[i].value);
        copies.Add(*original, *component);
        copy->_components.push_back(std::move(component));
    }
    for (const auto& child : _children) {
        std::unique_ptr<Node> childCopy = child->CopyStructure(copies);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    copy->_listeners = copy->CountListeners();
    copy->_identityLocal = IsIdentity(_position, _rotation, _scale);
    return copy;
}

} // namespace fortsack

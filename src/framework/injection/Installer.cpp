/*
 * Runs dependency injection for a scene when the installer's node wakes. Wake makes sure the
 * project context is initialised, lets Setup bind services, adds what the scene's bindings list,
 * then drains the injection queue before PostSetup. BindObject feeds both that queue and the
 * registry list: the queue is used up while waking, the list stays until WhenDestroyed unbinds
 * from it. Installers work on the one container that ProjectContext holds.
 */
#include "framework/injection/Installer.h"

#include "engine/content/Registered.h"
#include "engine/scene/Scene.h"
#include "framework/injection/ProjectContext.h"
#include "framework/log/GameLog.h"

#include <unordered_set>

namespace fortsack {

template class Registered<Binding>;
template class Registered<AutoInjector>;

namespace {

constexpr std::string_view Tag = "Injection";

} // namespace

void Binding::Describe(Fields& fields) {
    fields("id", id);
    fields("components", components);
}

void AutoInjector::Wake() {
    ProjectContext::Instance().GetDiContainer().InjectAllComponentsOn(GetNode());
}

void Installer::Wake() {
    // The dynamic type, so the node and the log lines carry the name of the concrete subclass.
    const std::string name = ShortTypeName(typeid(*this));
    GetNode().name = "#" + name + "#";
    // The first call can wake the project installer inside this one, so the project's services are
    // bound before Setup runs here.
    ProjectContext::Instance().TryInit();
    _diContainer = &ProjectContext::Instance().GetDiContainer();
    _injectionQueue.clear();
    _registryList.clear();

    Setup();
    // The kept scene holds the project's own objects, which are nobody's to inject.
    Scene* scene = GetNode().GetScene();
    if (scene && scene != &Scenes::Kept())
        RegisterScene();
    GameLog::Log(Tag, name + " setup complete in " + (scene ? scene->Name() : std::string()));

    InjectQueued();
    GameLog::Log(Tag, name + " injections complete");
    PostSetup();
}

void Installer::RegisterScene() {
    // Injection waits for InjectQueued, so a binding under the last root still serves components
    // under the first.
    for (Node* root : GetNode().GetScene()->Root().Children()) {
        for (Binding* binding : root->AllInChildren<Binding>(Search::All))
            for (const Ref<Component>& component : binding->components)
                if (Component* listed = component.Get())
                    BindObject(*listed, binding->id);
        for (Component* component : root->AllInChildren<Component>(Search::All))
            if (!dynamic_cast<Installer*>(component))
                _injectionQueue.emplace_back(*component, std::string());
    }
}

void Installer::InjectQueued() {
    // OnInjected waits until the queue is empty, so that an object is told only after the others
    // queued with it have been injected too.
    std::vector<Ref<Object>> injected;
    std::unordered_set<const Object*> seen;
    while (!_injectionQueue.empty()) {
        // Taken out before Inject runs, so that anything bound meanwhile can join the queue and is
        // still handled by this loop.
        const ContainerRegistry registry = std::move(_injectionQueue.front());
        _injectionQueue.pop_front();
        if (!registry.objectId.IsAlive())
            continue;
        _diContainer->Inject(*registry.object, false);
        if (seen.insert(registry.object).second)
            injected.emplace_back(registry.object);
    }
    // Twice queued means twice injected, but told once.
    for (const Ref<Object>& object : injected)
        if (auto* wants = dynamic_cast<IInjected*>(object.Get()))
            wants->OnInjected();
}

void Installer::Start() {
    GetNode().MakeFirstSibling();
}

void Installer::WhenDestroyed() {
    PreDestroy();
    for (const ContainerRegistry& registry : _registryList) {
        if (!registry.objectId.IsAlive())
            continue;
        _diContainer->UnregisterInstance(registry);
        if (auto* disposable = dynamic_cast<IDisposable*>(registry.object))
            disposable->Dispose();
    }
    _registryList.clear();
    // Freed last, since the registry entries point at these objects and a Dispose may still reach
    // another of them.
    _owned.clear();
    GameLog::Log(Tag, ShortTypeName(typeid(*this)) + " disposed");
}

void Installer::BindObject(Object& object, std::string id) {
    ContainerRegistry registry(object, std::move(id));
    _diContainer->RegisterInstance(registry);
    // The list copies first, because the move into the queue gives the entry away.
    _registryList.push_back(registry);
    _injectionQueue.push_back(std::move(registry));
}

void Installer::PrintRegisteredTypes() const {
    std::string text;
    for (const ContainerRegistry& registry : _registryList)
        text += TypeName(*registry.type) + "\n";
    GameLog::Log(text);
}

void Installer::PrintContainer() const {
    std::string text;
    for (Object* object : _diContainer->GetAllInstances())
        text += TypeName(typeid(*object)) + "\n";
    GameLog::Log(text);
}

namespace InjectionExtensions {

void Inject(Component& component) {
    ProjectContext::Instance().GetDiContainer().Inject(component, true);
}

void Inject(Node& node) {
    ProjectContext::Instance().GetDiContainer().InjectAllComponentsOn(node);
}

} // namespace InjectionExtensions
} // namespace fortsack

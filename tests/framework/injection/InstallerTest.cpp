/*
 * Follows an installer from waking to destruction: it binds its services, injects the components
 * of its scene, calls PostSetup, and on destruction unbinds and disposes what it bound. The first
 * installer to wake also brings up the project's installer from a template, whose services stay
 * available across scenes. Both kinds bind into the one container of ProjectContext. The small
 * classes record what happened to them in counters, flags and a static list, which the tests read
 * afterwards.
 */
#include "framework/injection/Installer.h"

#include "engine/Frames.h"
#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"
#include "framework/injection/ProjectContext.h"

#include <gmock/gmock.h>

namespace fortsack {

/// A project-wide service that notes when it is let go.
class Ledger : public Object, public IDisposable {
public:
    void Dispose() override { disposed.push_back(name); }

    std::string name;
    // Static, because the names are read after the ledgers themselves are gone; the order of
    // entries is the order of disposal.
    static inline std::vector<std::string> disposed;
};

/// Binds the project's ledger; made from the template "ProjectInstaller".
class TestProjectInstaller : public Installer {
protected:
    void Setup() override {
        ++setups;
        // Bound without an id, so it is what a plain request for a Ledger finds.
        FromNew<Ledger>().name = "project";
    }

public:
    static inline int setups = 0;
};

/// Binds two ledgers of the scene, one under an id.
class TestSceneInstaller : public Installer {
protected:
    void Setup() override {
        // An id can be taken only once under a type, so the two ledgers need different ones. The
        // order of these lines is also the order in which they are disposed.
        FromNew<Ledger>("scene").name = "first";
        FromNew<Ledger>("other").name = "second";
    }
    // Only declared here: the body uses Client, which is defined further down.
    void PostSetup() override;

public:
    bool postSetupSawClient = false;
};

/// Binds nothing.
class BareInstaller : public Installer {
protected:
    void Setup() override {}
};

namespace Arena {
/// An installer inside a namespace of its own, as the run's is.
class ArenaInstaller : public Installer {
protected:
    void Setup() override {}
};
} // namespace Arena

/// Wants the project's ledger and the scene's, and a component that a `Binding` lists.
class Client : public Component, public IInjected {
public:
    // Two fields of the same type are told apart by id alone: the first gets the project's ledger,
    // the second the one bound as "scene".
    void Describe(Fields& fields) override {
        fields.Inject(project);
        fields.Inject(scene, "scene");
    }
    void OnInjected() override { ++told; }

    Ref<Ledger> project;
    Ref<Ledger> scene;
    int told = 0;
};

/// Found only through a binding.
class Lamp : public Component {};

/// Wants the lamp that the scene's binding lists.
class LampUser : public Component {
public:
    void Describe(Fields& fields) override { fields.Inject(lamp, "hall"); }
    Ref<Lamp> lamp;
};

// Records whether the client already has its scene ledger, which proves that injection comes
// before PostSetup.
void TestSceneInstaller::PostSetup() {
    // By now the scene's components have what they asked for.
    const Client* client = Scenes::FindComponent<Client>();
    postSetupSawClient = client && client->scene;
}

// Registration lets JSON name a class. These four appear in templates or scene files below; the
// other classes are only added from code and need none.
template class Registered<TestProjectInstaller>;
template class Registered<TestSceneInstaller>;
template class Registered<Lamp>;
template class Registered<LampUser>;

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::RunFrames;

class Installers : public ::testing::Test {
protected:
    // The project template has to be in place before the first installer wakes, as that is when it
    // is looked for. The loaded scene gives new nodes a home and the log its "in Play".
    Installers() {
        Content::AddFile("ProjectInstaller.json", R"({"TestProjectInstaller": {}})");
        Content::AddFile("Scenes/Play.json", "{}");
        Scenes::LoadNow("Play");
    }

    // A scene of a client, an inactive client below it, a lamp listed by a binding, and an installer that
    // wakes after them all.
    TestSceneInstaller& BuildScene() {
        Node& things = Node::Create("Things");
        client = &things.Add<Client>();
        Node& hidden = Node::Create("Hidden", &things);
        // Inactive on purpose, to show that injection reaches nodes that have not woken.
        hidden.SetActive(false);
        hiddenClient = &hidden.Add<Client>();
        lamp = &things.Add<Lamp>();
        user = &things.Add<LampUser>();
        Binding& binding = things.Add<Binding>();
        binding.id = "hall";
        // The client is listed here and is also found by the scan of the scene, so it could be
        // injected twice; the tests check that it is told only once.
        binding.components = {Ref<Component>(lamp), Ref<Component>(client)};

        Node& installerNode = Node::Create("Installer");
        // Adding the component to an active node would wake it at once. Switching the node off
        // first delays that until SetActive(true), when everything it should inject is in place.
        installerNode.SetActive(false);
        TestSceneInstaller& installer = installerNode.Add<TestSceneInstaller>();
        installerNode.SetActive(true);
        return installer;
    }

    Client* client = nullptr;
    Client* hiddenClient = nullptr;
    Lamp* lamp = nullptr;
    LampUser* user = nullptr;
};

TEST_F(Installers, InjectTheirSceneWithTheProjectsAndTheirOwnServices) {
    testing::LogCapture log;
    TestSceneInstaller& installer = BuildScene();
    EXPECT_EQ(installer.GetNode().name, "#TestSceneInstaller#");
    // "project" comes from the project's installer and "first" from the ledger bound under the id
    // "scene". No frame has run since BuildScene, so all of this happens while the installer
    // wakes.
    for (Client* each : {client, hiddenClient}) {
        ASSERT_TRUE(each->project && each->scene);
        EXPECT_EQ(each->project->name, "project");
        EXPECT_EQ(each->scene->name, "first");
    }
    EXPECT_EQ(client->told, 1) << "bound by the binding and met by the scan, it is told once";
    EXPECT_EQ(hiddenClient->told, 1);
    EXPECT_EQ(user->lamp.Get(), lamp);
    EXPECT_TRUE(installer.postSetupSawClient);
    EXPECT_THAT(log.lines, Contains("info: [Injection] TestSceneInstaller setup complete in Play"));
    EXPECT_THAT(log.lines, Contains("info: [Injection] TestSceneInstaller injections complete"));
}

TEST_F(Installers, GoByTheirNameAloneWhateverTheirNamespace) {
    testing::LogCapture log;
    Node& node = Node::Create("Installer");
    node.SetActive(false);
    node.Add<Arena::ArenaInstaller>();
    node.SetActive(true);
    EXPECT_EQ(node.name, "#ArenaInstaller#");
    EXPECT_THAT(log.lines, Contains("info: [Injection] ArenaInstaller setup complete in Play"));
    EXPECT_THAT(log.lines, Contains("info: [Injection] ArenaInstaller injections complete"));
    // Destroy takes effect as the frame runs, so the line about disposal is looked for only
    // afterwards.
    node.Destroy();
    RunFrames(1);
    EXPECT_THAT(log.lines, Contains("info: [Injection] ArenaInstaller disposed"));
}

TEST_F(Installers, TheProjectInstallerIsMadeOnceAndKept) {
    // Waking this scene's installer sets up the project's. The one in the second scene finds it
    // already there, so `setups` stays at 1.
    BuildScene();
    Content::AddFile("Scenes/Other.json", "{}");
    Node::Create("Second", &Scenes::LoadNow("Other").Root()).Add<BareInstaller>();
    EXPECT_EQ(TestProjectInstaller::setups, 1);
    EXPECT_EQ(Faults::Count(), 0);
    // The project's node lives under the kept scene and not under the scene whose installer caused
    // it to be made.
    Node* project = Scenes::Kept().Root().FindChild("#TestProjectInstaller#");
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->IsActiveInHierarchy());
    // The temporary holder goes only when a frame runs, so the children are counted after it.
    RunFrames(1);
    EXPECT_EQ(Scenes::Kept().Root().ChildCount(), 1) << "the holder it was built in is gone";
}

TEST_F(Installers, UnbindAndDisposeInTheOrderBoundWhenDestroyed) {
    TestSceneInstaller& installer = BuildScene();
    RunFrames(1);
    // BuildScene creates "Things" before the installer's node, so index 0 can only come from the
    // move, which needs the frame above.
    EXPECT_EQ(installer.GetNode().SiblingIndex(), 0) << "an installer moves to the front when it starts";
    DiContainer& container = ProjectContext::Instance().GetDiContainer();
    ASSERT_TRUE(container.Has<Lamp>("hall"));
    testing::LogCapture log;
    installer.GetNode().Destroy();
    RunFrames(1);
    // The ledgers are disposed first bound, first disposed. Only the installer's node was
    // destroyed: the lamp itself still exists, yet its binding under "hall" is gone as well.
    EXPECT_THAT(Ledger::disposed, ElementsAre("first", "second"));
    EXPECT_FALSE(container.Has<Ledger>("scene"));
    EXPECT_FALSE(container.Has<Lamp>("hall"));
    EXPECT_TRUE(container.Has<Ledger>()) << "the project's stays";
    EXPECT_THAT(log.lines, Contains("info: [Injection] TestSceneInstaller disposed"));
}

TEST_F(Installers, InjectAllComponentsOnReachesInactiveNodesAndTheNodeItself) {
    BuildScene();
    // Made after the installer has scanned the scene, so nothing has injected these clients before
    // the explicit call.
    Node& later = Node::Create("Later");
    later.SetActive(false);
    Client& own = later.Add<Client>();
    Client& below = Node::Create("Below", &later).Add<Client>();
    InjectionExtensions::Inject(later);
    EXPECT_EQ(own.told, 1);
    EXPECT_EQ(below.told, 1);
    EXPECT_EQ(below.scene->name, "first");
}

TEST_F(Installers, AnAuthoredSceneIsInstalledAsItLoads) {
    // The installer stands first in the file, before the lamp and the binding that lists it, and
    // still finds both: installing waits until the whole scene is built. "Lamp" in the binding
    // refers to the node of that name.
    Content::AddFile("Scenes/Hall.json", R"({"children": [
        {"name": "Setup", "TestSceneInstaller": {}},
        {"name": "Lamp", "Lamp": {}},
        {"name": "Reader", "LampUser": {}, "Binding": {"id": "hall", "components": ["Lamp"]}}
    ]})");
    // No frame is run after this: by the time LoadNow returns, the reader has its lamp and the
    // "Setup" node has its new name.
    Scene& hall = Scenes::LoadNow("Hall");
    const LampUser* reader = hall.Root().FindChild("Reader")->Find<LampUser>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->lamp.Get(), hall.Root().FindChild("Lamp")->Find<Lamp>());
    EXPECT_NE(hall.Root().FindChild("#TestSceneInstaller#"), nullptr);
    EXPECT_EQ(Faults::Count(), 0);
}

// A plain test without the Installers fixture, whose constructor would supply the template.
TEST(ProjectContext, WithoutATemplateOnlyLogs) {
    testing::LogCapture log;
    ProjectContext::Instance().TryInit();
    // The exact match below allows one line only, so the second call must neither search nor log
    // again.
    ProjectContext::Instance().TryInit();
    EXPECT_THAT(log.lines, ElementsAre("info: [Injection] ProjectInstaller not found in Resources"));
}

} // namespace
} // namespace fortsack

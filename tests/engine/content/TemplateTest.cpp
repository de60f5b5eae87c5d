/*
 * Builds node trees from JSON templates and checks the nodes, components, references and calls
 * that result. The fixture adds layer names and an empty scene in memory; Load then adds one
 * template and returns its root, while ErrorOf runs the content check and picks out the line about
 * one file. ContentProbe has a field of each kind that a template can fill, and ContentCounter a
 * required one. Templates belong to no scene, so tests that make live copies load a scene first
 * and then call Clone or Instantiate.
 */
#include "engine/content/Template.h"

#include "engine/Frames.h"
#include "engine/content/Call.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace fortsack {

/// Holds one field of each kind that templates fill in.
class ContentProbe : public Component {
public:
    // Besides fields, this names the actions that a Call can run. Each is bound to this very
    // object, so every copy of the component describes its own.
    void Describe(Fields& fields) override {
        fields("value", value);
        fields("label", label);
        fields("target", target);
        fields("peer", peer);
        fields("spawn", spawn);
        fields("mask", mask);
        fields("press", press);
        fields("route", route);
        fields.Action("Add", this, &ContentProbe::Add);
        fields.Action("Reset", this, &ContentProbe::Reset);
        fields.Action("Name", this, &ContentProbe::Name);
    }

    void Add(int amount) { value += amount; }
    // Keeps its own copy of the text, so the view need not outlive the call.
    void Name(std::string_view name) { label = name; }
    void Reset() { value = 0; }

    int value = 0;
    std::string label;
    // References are written in a template as names or paths of nodes and are pointed at the
    // copy's own nodes when the tree is cloned.
    Ref<Node> target;
    Ref<ContentProbe> peer;
    Template spawn;
    LayerMask mask;
    // An action kept as data: its component and name, perhaps an argument, and perhaps the node to
    // look on.
    Call press;
    std::vector<Ref<Node>> route;
};

/// Refuses a negative count when it is checked.
class ContentCounter : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("count", count);
        fields.Action("Count", this, &ContentCounter::Count);
    }
    void Count(int amount) { count += amount; }
    // Runs after the fields are read, so an error here is reported at the component, as in
    // "ContentCounter: count must not be negative", and not at the single field.
    void Check() const override {
        if (count < 0)
            throw std::invalid_argument("count must not be negative");
    }

    int count = 0;
};

// Registering makes the class names usable as keys in a template's JSON.
template class Registered<ContentProbe>;
template class Registered<ContentCounter>;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RunFrames;
using ::testing::StartsWith;

class Templates : public ::testing::Test {
protected:
    // Layer names are content themselves, so they must be there before a template says "layer":
    // "Map". The scene can be empty, as it just gives the copies a place to live.
    Templates() {
        Content::AddFile("Settings/Layers.json",
                         R"({"type": "LayerNames", "numbers": {"Map": 11, "Guy": 10}})");
        Content::AddFile("Scenes/Play.json", "{}");
    }

    // The node returned belongs to Content, which keeps it, so it stays good until that template
    // is released.
    static const Node& Load(std::string_view path, std::string_view text) {
        Content::AddFile(std::string(path) + ".json", std::string(text));
        return Content::LoadTemplate(path);
    }

    // What the content check says about one file.
    static std::string ErrorOf(std::string_view path, std::string_view text) {
        Content::AddFile(std::string(path) + ".json", std::string(text));
        // The check goes through all files, broken ones of earlier cases included, so the line
        // wanted is found by its beginning. With ".json" in the comparison, "Bad/Case1" doesn't
        // match the line of "Bad/Case10.json".
        for (const std::string& problem : Content::CheckAll())
            if (problem.starts_with(std::string(path) + ".json"))
                return problem;
        return "no error";
    }

    static std::vector<std::string> Names(const Node& node) {
        std::vector<std::string> names;
        for (const Node* child : node.Children())
            names.push_back(child->name);
        return names;
    }
};

TEST_F(Templates, NodeKeysBecomeTheNode) {
    // The keys of the node itself are mixed with component names. A position of two numbers leaves
    // z at 0, the rotation is in degrees, and a single number scales all axes. The suffix in
    // "ContentProbe#2" allows a second component of the same class, since both need a key of their
    // own within one object.
    const Node& root = Load("Props/Windmill", R"({
        // the sails turn; the post doesn't
        "name": "Windmill", "layer": "Map", "tag": "Obstacle", "active": false,
        "position": [0, 4], "rotation": [0, 0, 90], "scale": 2,
        "children": [{"name": "Sails", "ContentProbe": {"value": 3}}, {"ContentProbe": {}, "ContentProbe#2": {}}]
    })");
    EXPECT_EQ(root.name, "Windmill");
    EXPECT_EQ(root.Layer(), 11);
    EXPECT_EQ(root.tag, "Obstacle");
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(root.LocalPosition(), Vec3(0, 4, 0));
    // The angle is worked out from the stored rotation, so it may be off by a rounding error.
    EXPECT_NEAR(EulerAngles(root.LocalRotation()).z, 90, 1e-3);
    EXPECT_EQ(root.LocalScale(), Vec3(2));
    EXPECT_EQ(root.GetScene(), nullptr);
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0).Get<ContentProbe>().value, 3);
    // A child that gives no name and extends nothing is called "Node".
    EXPECT_EQ(root.Child(1).name, "Node");
    EXPECT_EQ(root.Child(1).Components().size(), 2u);
    // The addresses are compared, since a second parse would give an equal tree at another place.
    EXPECT_EQ(&Content::LoadTemplate("Props/Windmill"), &root) << "parsed once and kept";
}

TEST_F(Templates, ABrokenTemplateNamesFileAndField) {
    // Each message is what follows the file's name, and its beginning is enough. Texts with a call
    // such as Add(x) use the delimiter "json", because a bracket followed by a quote would end a
    // plain raw string in the middle.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {R"({"children": [{}, {}, {"ContentProbe": {"value": "x"}}]})",
         "children[2].ContentProbe.value: expected a whole number"},
        {R"({"ContentProbe": {"colour": 1}})", "ContentProbe.colour: unknown field"},
        {R"({"colour": 1})", "colour: unknown field"},
        {R"({"Spinner": {}})", "Spinner: there is no component \"Spinner\""},
        {R"({"ContentProbe": 3})", "ContentProbe: expected an object"},
        {R"({"ContentCounter": {}})", "ContentCounter: needs the field \"count\""},
        {R"({"ContentCounter": {"count": -1}})", "ContentCounter: count must not be negative"},
        {R"({"layer": "Sky"})", "layer: there is no layer \"Sky\""},
        {R"({"children": {"name": "A"}})", "children: expected a list"},
        {R"({"children": [{"name": 3}]})", "children[0].name: expected text"},
        {R"({"ContentProbe": {"target": "Nowhere"}})",
         "ContentProbe.target: there is no node \"Nowhere\" nearby"},
        {R"({"ContentProbe": {"peer": "Child"}, "children": [{"name": "Child"}]})",
         "ContentProbe.peer: \"Child\" has no ContentProbe"},
        {R"({"ContentProbe": {"spawn": "Props/Nothing"}})",
         "ContentProbe.spawn: there is no template \"Props/Nothing\""},
        {R"({"ContentProbe": {"press": "ContentProbe.Jump"}})",
         "ContentProbe.press: ContentProbe has no action \"Jump\""},
        {R"json({"ContentProbe": {"press": "ContentProbe.Add(x)"}})json", "ContentProbe.press: expected"},
        {R"({"ContentProbe": {"press": "Gate"}})", "ContentProbe.press: expected"},
        {R"({"ContentProbe": {"mask": ["Map", "Sky"]}})", "ContentProbe.mask[1]: there is no layer \"Sky\""},
        {R"({"extends": "Props/Nothing"})", "extends: there is no file \"Props/Nothing.json\""},
        {R"({"with": {"a": 1}})", "with: passes parameters, but nothing \"extends\""},
        {R"({"name": "$missing"})", "name: there is no parameter \"missing\""},
        {R"({"children": [{"name": "A${i}"}]})", "children[0].name: there is no parameter \"i\""},
        {R"({"children": [{"repeat": {"count": -2}}]})", "children[0].repeat.count: expected a count"},
        {R"({"children": [{"repeat": {"times": 2}}]})", "children[0].repeat: needs the field"},
        {R"({"set": {"Nobody": {"scale": 2}}})", "set.Nobody: there is no node \"Nobody\" to set"},
        {R"({"type": "LayerNames", "numbers": {"A": 40}})", "layer \"A\" must have a number"},
        {R"({"children": [}])", "parse error"},
    };
    int number = 0;
    for (const auto& [text, message] : cases) {
        // A path of its own for each case, so no case finds a template that was kept from the one
        // before.
        const std::string path = "Bad/Case" + std::to_string(++number);
        EXPECT_THAT(ErrorOf(path, text), StartsWith(path + ".json: " + std::string(message))) << text;
    }
    EXPECT_EQ(ErrorOf("Bad/Loop", R"({"extends": "Bad/Loop"})"),
              "Bad/Loop.json: extends: \"Bad/Loop\" inherits from itself");
    // A longer circle: Pong has a child that extends Ping, which extends Pong again. Following
    // "extends" at the root alone would miss it, as the way back leads through a child.
    Content::AddFile("Bad/Ping.json", R"({"extends": "Bad/Pong"})");
    EXPECT_THAT(ErrorOf("Bad/Pong", R"({"children": [{"extends": "Bad/Ping"}]})"),
                HasSubstr("inherits from itself"));
}

TEST_F(Templates, ABrokenTemplateIsAFaultAndReadsAsMissing) {
    Content::AddFile("Props/Broken.json", R"({"ContentProbe": {"value": true}})");
    const int faults = Faults::Count();
    EXPECT_EQ(Content::FindTemplate("Props/Broken"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1);
    EXPECT_THAT(Faults::Last(), StartsWith("Props/Broken.json: ContentProbe.value:"));
    // Null again, but no second fault: a failed template is remembered as broken. LoadTemplate
    // throws all the same.
    EXPECT_EQ(Content::FindTemplate("Props/Broken"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1) << "reported once";
    EXPECT_THROW(Content::LoadTemplate("Props/Broken"), ContentError);
    EXPECT_EQ(Content::FindTemplate("Props/Missing"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1) << "a missing template is no fault";
}

TEST_F(Templates, AReleasedTemplateIsBuiltAgainWhenNextAskedForAndABrokenOneStaysBroken) {
    // A Ref turns to null when its node is destroyed, so it can show that the release did so. A
    // plain reference from Load would dangle after this.
    const Ref<const Node> first = &Load("Props/Rock", R"({"ContentProbe": {"value": 4}})");
    Content::ReleaseTemplate("Props/Rock");
    EXPECT_EQ(first.Get(), nullptr) << "its nodes are gone";
    const Node* again = Content::FindTemplate("Props/Rock");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Get<ContentProbe>().value, 4);

    Content::AddFile("Props/Broken.json", R"({"ContentProbe": {"value": true}})");
    const int faults = Faults::Count();
    EXPECT_EQ(Content::FindTemplate("Props/Broken"), nullptr);
    // Releasing a broken template doesn't forget that it is broken, or the next search would
    // report it a second time. Releasing one that doesn't exist does nothing.
    Content::ReleaseTemplate("Props/Broken");
    Content::ReleaseTemplate("Props/Missing");
    EXPECT_EQ(Content::FindTemplate("Props/Broken"), nullptr);
    EXPECT_EQ(Faults::Count(), faults + 1) << "reported once";
}

TEST_F(Templates, ExtendsMergesFieldsChildrenAndComponents) {
    Content::AddFile("Props/Gate.json", R"({
        "tag": "Gate", "scale": 2,
        "ContentProbe": {"value": 1, "label": "base"},
        "ContentCounter": {"count": 5},
        "children": [{"name": "Left", "ContentProbe": {"value": 10}}, {"name": "Right"}]
    })");
    // Merging goes by name at each level. A component keeps the base's fields that the heir
    // doesn't mention, so the probe has value 2 and still the label "base". Null takes the base's
    // component away. Children with a known name are merged in place and others are added.
    const Node& root = Load("Props/RedGate", R"({
        "extends": "Props/Gate", "scale": 3,
        "ContentProbe": {"value": 2},
        "ContentCounter": null,
        "children": [{"name": "Right", "tag": "R"}, {"name": "Top"}, {"name": "Left", "ContentProbe": {"label": "l"}}]
    })");
    EXPECT_EQ(root.name, "RedGate") << "a file's root is named after it";
    EXPECT_EQ(root.tag, "Gate");
    EXPECT_EQ(root.LocalScale(), Vec3(3));
    EXPECT_EQ(root.Get<ContentProbe>().value, 2);
    EXPECT_EQ(root.Get<ContentProbe>().label, "base");
    EXPECT_EQ(root.Find<ContentCounter>(), nullptr);
    // The base's order stays, though the heir names Right before Left, and the new child comes
    // last.
    EXPECT_THAT(Names(root), ElementsAre("Left", "Right", "Top"));
    EXPECT_EQ(root.Child(0).Get<ContentProbe>().value, 10);
    EXPECT_EQ(root.Child(0).Get<ContentProbe>().label, "l");
    EXPECT_EQ(root.Child(1).tag, "R");
    // The base is kept as a template of its own, so merging must work on a copy.
    EXPECT_EQ(Content::LoadTemplate("Props/Gate").Find<ContentCounter>()->count, 5)
        << "the base is untouched";
}

TEST_F(Templates, NestedTemplatesTakeTheirBaseNameAndParameters) {
    // The parameters come with defaults. "$height" alone stays a number, as the scale needs, while
    // in the label it becomes part of the text.
    Content::AddFile("Props/Post.json", R"({
        "params": {"height": 1, "colour": "grey"},
        "scale": [1, "$height", 1],
        "ContentProbe": {"label": "${colour} post of ${height}"}
    })");
    // Parameters pass from one level to the next: Fence's own "tall" is 4, which Post receives as
    // its height. The first child gives neither a name nor parameters, so it is called "Post"
    // after its base and uses the defaults.
    const Node& root = Load("Props/Fence", R"({
        "params": {"tall": 4},
        "children": [
            {"extends": "Props/Post"},
            {"name": "Tall", "extends": "Props/Post", "with": {"height": "$tall", "colour": "red"}}
        ]
    })");
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.Child(0).name, "Post");
    EXPECT_EQ(root.Child(0).Get<ContentProbe>().label, "grey post of 1");
    EXPECT_EQ(root.Child(1).LocalScale(), Vec3(1, 4, 1));
    EXPECT_EQ(root.Child(1).Get<ContentProbe>().label, "red post of 4");
    // A parameter the base doesn't declare is an error, which catches a misspelt name that would
    // otherwise have no effect.
    EXPECT_THAT(
        ErrorOf("Props/Odd", R"({"children": [{"extends": "Props/Post", "with": {"width": 2}}]})"),
        StartsWith("Props/Odd.json: children[0].with.width: \"Props/Post\" has no parameter \"width\""));
}

TEST_F(Templates, SetOverridesAndRemovesDeeperNodes) {
    // Two nodes are called Sails, one under Body and one deeper under Head, so that the test can
    // show which is meant.
    Content::AddFile("Props/Mill.json", R"({
        "children": [{"name": "Body", "children": [{"name": "Sails", "scale": 1}, {"name": "Door"},
                                                  {"name": "Head", "children": [{"name": "Sails"}]}]}]
    })");
    // A bare name takes the node nearest to the root, and "Head/Sails" reaches the deeper one
    // without spelling out the path from the top. Null removes the node with all below it.
    const Node& root = Load("Props/BigMill", R"({
        "extends": "Props/Mill",
        "set": {"Sails": {"scale": 3, "ContentProbe": {"value": 7}}, "Door": null, "Head/Sails": {"tag": "Inner"}}
    })");
    const Node& body = *root.FindChild("Body");
    EXPECT_THAT(Names(body), ElementsAre("Sails", "Head"));
    EXPECT_EQ(body.Child(0).LocalScale(), Vec3(3));
    EXPECT_EQ(body.Child(0).Get<ContentProbe>().value, 7);
    EXPECT_EQ(root.FindChild("Body/Head/Sails")->tag, "Inner");
    // The other Sails got a probe, and this one must not.
    EXPECT_EQ(root.FindChild("Body/Head/Sails")->Find<ContentProbe>(), nullptr);
}

TEST_F(Templates, RepeatMakesNumberedCopiesAlongTheStep) {
    Content::AddFile("Props/Peg.json", R"({"params": {"index": 0}, "ContentProbe": {"value": "$index"}})");
    // The number i counts from 0 and can be used in the name and in parameters. Each copy stands i
    // steps from the first: for i = 2 that is x = 1 + 2 * 0.5 = 2 and y = 2 * 2 = 4, while z stays
    // at -1 because the step leaves it out.
    const Node& root = Load("Props/Row", R"({"children": [
        {"name": "First"},
        {"name": "Post${i}", "extends": "Props/Peg", "with": {"index": "$i"}, "position": [1, 0, -1],
         "repeat": {"count": 3, "step": [0.5, 2]}}
    ]})");
    EXPECT_THAT(Names(root), ElementsAre("First", "Post0", "Post1", "Post2"));
    for (int i = 0; i < 3; ++i) {
        // Child 0 is "First", so the copies begin at 1.
        const Node& post = root.Child(i + 1);
        EXPECT_EQ(post.Get<ContentProbe>().value, i);
        EXPECT_EQ(post.LocalPosition(), Vec3(1 + 0.5f * i, 2.f * i, -1));
    }
}

TEST_F(Templates, ReferencesResolveWithinTheTreeAndRelinkInACopy) {
    // The forms a reference can take: a name found further down, a path, ".." for the parent and
    // "." for the node itself. For a Template field, "@Bullet" means a node of this same tree
    // rather than a file. A field of a component type takes the component on the node that is
    // named.
    const Node& root = Load("Props/Linked", R"({
        "name": "Root",
        "ContentProbe": {"target": "Head", "peer": "Body/Head", "spawn": "@Bullet", "route": ["Bullet", "."]},
        "children": [
            {"name": "Body", "ContentProbe": {"target": "..", "peer": "."},
             "children": [{"name": "Head", "ContentProbe": {"target": "Bullet"}}]},
            {"name": "Bullet", "active": false}
        ]
    })");
    const Node& body = *root.FindChild("Body");
    const Node& head = *root.FindChild("Body/Head");
    const Node& bullet = *root.FindChild("Bullet");
    const ContentProbe& top = root.Get<ContentProbe>();
    EXPECT_EQ(top.target.Get(), &head);
    EXPECT_EQ(top.peer.Get(), &head.Get<ContentProbe>());
    EXPECT_EQ(&top.spawn.Root(), &bullet);
    EXPECT_EQ(body.Get<ContentProbe>().target.Get(), &root);
    EXPECT_EQ(body.Get<ContentProbe>().peer.Get(), &body.Get<ContentProbe>());
    // Bullet is neither below Head nor beside it. The search climbs to the root, which has it as a
    // child.
    EXPECT_EQ(head.Get<ContentProbe>().target.Get(), &bullet) << "the nearest, found from an ancestor";

    Scenes::LoadNow("Play");
    Node& copy = root.Clone();
    const ContentProbe& copied = copy.Get<ContentProbe>();
    // References inside the tree must lead to the copy's own nodes. If they still led to the
    // template, changes meant for the copy would alter the template, and with it later copies.
    EXPECT_EQ(copied.target.Get(), copy.FindChild("Body/Head"));
    EXPECT_EQ(copied.peer.Get(), &copy.FindChild("Body/Head")->Get<ContentProbe>());
    // A template taken from the tree itself moves along too, so the copy spawns from its own
    // Bullet.
    EXPECT_EQ(&copied.spawn.Root(), copy.FindChild("Bullet"));
    EXPECT_EQ(copy.FindChild("Body")->Get<ContentProbe>().target.Get(), &copy);
    // References inside a list are relinked one by one like single ones; the size is asserted
    // before they are indexed.
    ASSERT_EQ(copied.route.size(), 2u);
    EXPECT_EQ(copied.route[0].Get(), copy.FindChild("Bullet"));
    EXPECT_EQ(copied.route[1].Get(), &copy);
}

TEST_F(Templates, ATemplateFieldInstantiatesItsPath) {
    Content::AddFile("Props/Coin.json", R"({"name": "Coin", "ContentProbe": {"value": 5}})");
    const Node& root = Load("Props/Spawner", R"({"ContentProbe": {"spawn": "Props/Coin"}})");
    // The field keeps the path it was given and makes nodes only when Instantiate is called.
    const Template& spawn = root.Get<ContentProbe>().spawn;
    EXPECT_EQ(spawn.Path(), "Props/Coin");
    Scenes::LoadNow("Play");
    Node& coin = spawn.Instantiate();
    EXPECT_EQ(coin.name, "Coin");
    EXPECT_EQ(coin.Get<ContentProbe>().value, 5);
    EXPECT_TRUE(coin.IsActiveInHierarchy());
    // A Template that was never filled in has no root to give, and says so by throwing instead of
    // returning null.
    EXPECT_THROW(Template().Root(), std::logic_error);
}

TEST_F(Templates, ComponentsCanBeSwitchedOffAndLayersMasked) {
    const Node& root = Load("Props/Quiet", R"({"ContentProbe": {"enabled": false, "mask": ["Guy", "Map"]}})");
    const ContentProbe& probe = root.Get<ContentProbe>();
    EXPECT_FALSE(probe.IsEnabled());
    // The mask joins the bits of both names, so the order in the list doesn't matter. Guy is 10
    // and Map is 11 in the fixture's layer file.
    EXPECT_EQ(probe.mask.bits, (LayerMask::Of(10) | LayerMask::Of(11)).bits);
}

TEST_F(Templates, CallsRunTheNearestComponentsAction) {
    // The forms of a call: an action alone, with an argument in brackets, and with "@" and the
    // node to act on. Several buttons have a probe of their own, which makes it visible whether
    // the call went to that one or to the node named.
    const Node& root = Load("Screens/Shop", R"json({
        "name": "Shop", "ContentProbe": {"label": "root"},
        "children": [
            {"name": "Panel", "ContentProbe": {"label": "panel"},
             "children": [{"name": "Button", "ContentCounter": {"count": 0},
                           "ContentProbe": {"press": "ContentProbe.Add(3)"}}]},
            {"name": "Buy", "ContentCounter": {"count": 0},
             "ContentProbe": {"press": "ContentProbe.Add(-2)@Panel"}},
            {"name": "Clear", "ContentCounter": {"count": 0}, "ContentProbe": {"press": "ContentProbe.Reset@Shop"}},
            {"name": "Title", "ContentProbe": {"press": "ContentProbe.Name(Sale)"}}
        ]
    })json");
    Scenes::LoadNow("Play");
    Node& shop = root.Clone();
    ContentProbe& button = shop.FindChild("Panel/Button")->Get<ContentProbe>();
    ContentProbe& panel = shop.FindChild("Panel")->Get<ContentProbe>();
    ContentProbe& top = shop.Get<ContentProbe>();

    button.press.Run(button.GetNode());
    EXPECT_EQ(button.value, 3) << "its own node comes first";
    // Run is given the node to search from. Buy has a probe itself, but "@Panel" sends the call to
    // Panel's, a neighbour and no ancestor.
    shop.FindChild("Buy")->Get<ContentProbe>().press.Run(*shop.FindChild("Buy"));
    EXPECT_EQ(panel.value, -2);
    // Set to something other than 0 first, or the reset couldn't be seen.
    top.value = 9;
    shop.FindChild("Clear")->Get<ContentProbe>().press.Run(*shop.FindChild("Clear"));
    EXPECT_EQ(top.value, 0);
    ContentProbe& title = shop.FindChild("Title")->Get<ContentProbe>();
    // No node is named, so the title's own probe is the nearest and gets its own label changed.
    title.press.Run(title.GetNode());
    EXPECT_EQ(title.label, "Sale") << "a word goes to an action of a text";
    // A call that was never filled in is a mistake in the code, hence a logic_error and not
    // silence.
    EXPECT_THROW(Call().Run(shop), std::logic_error);
}

TEST_F(Templates, ACallFindsAComponentElsewhereInTheScenes) {
    Content::AddFile("Scenes/Arena.json",
                     R"({"children": [{"name": "Score", "ContentCounter": {"count": 1}}]})");
    // The button has no ContentCounter on itself and no parent or child that could have one, so
    // the call must look through the loaded scene.
    const Node& button =
        Load("Props/Button", R"json({"ContentProbe": {"press": "ContentCounter.Count(4)"}})json");
    Scene& play = Scenes::LoadNow("Arena");
    Node& copy = button.Clone();
    copy.Get<ContentProbe>().press.Run(copy);
    Node* score = play.Root().FindChild("Score");
    ASSERT_NE(score, nullptr);
    // Score starts at 1 and the call adds 4.
    EXPECT_EQ(score->Get<ContentCounter>().count, 5);
    score->Destroy();
    // Destroying is given a frame to take effect before the call looks for the counter again.
    RunFrames(1);
    // The call itself is well formed but finds no counter any more, so it throws a runtime_error,
    // unlike the logic_error of an empty call.
    EXPECT_THROW(copy.Get<ContentProbe>().press.Run(copy), std::runtime_error);
}

} // namespace

} // namespace fortsack

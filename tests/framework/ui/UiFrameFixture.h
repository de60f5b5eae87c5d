#pragma once

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/ui/UiFixture.h"
#include "framework/ui/UIFrame.h"
#include "framework/ui/UILayer.h"
#include "framework/ui/UIScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

/// Everything the screens and their frame did, in order, one line each.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// A screen that writes its hooks into the journal under its node's name.
template <class T = IScreenProperties>
class JournalScreen : public UIScreen<T> {
protected:
    void Note(const char* what) { Journal().push_back(this->GetNode().name + " " + what); }
    void OnCreated() override { Note("OnCreated"); }
    void OnOpening() override { Note("OnOpening"); }
    void OnOpened() override { Note("OnOpened"); }
    void OnClosing() override { Note("OnClosing"); }
    void OnClosed() override { Note("OnClosed"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
};

/// The properties that `HomePanel` is opened with.
struct HomeProperties : IScreenProperties {
    int tab = 0;
};
struct OtherProperties : IScreenProperties {};

class HomePanel : public JournalScreen<HomeProperties> {};
class ShopPanel : public JournalScreen<> {};
class RewardPopup : public JournalScreen<> {};
class ConfirmPopup : public JournalScreen<> {};
class ToastPopup : public JournalScreen<> {};
class OnDemandPopup : public JournalScreen<> {};

namespace testing {

/// How the test screens are made: the fields of their screen component and other members of their root.
struct ScreenLook {
    std::string screenFields;
    std::string rootMembers;
};

/// A screen template whose root fills the layer.
inline void AddScreenTemplate(const std::string& name, const ScreenLook& look = {}) {
    Content::AddFile("UI/Test/" + name + ".json",
                     R"({"name": ")" + name +
                         R"(", "UiRect": {"anchorMin": 0, "anchorMax": 1, "size": 0}, )" + look.rootMembers +
                         R"(")" + name + R"(": {)" + look.screenFields + "}}");
}

/// A frame with a panel layer ("Panels": home, shop) under two popup layers ("Popups": reward, confirm,
/// an on-demand popup that is destroyed on close; "Top": toast). Reward and the on-demand popup close with
/// the back key and a tap on the blocker; confirm with neither.
inline UIFrame& MakeFrame(const ScreenLook& look = {}) {
    InstallUiDevice({540, 960});
    for (const char* name :
         {"HomePanel", "ShopPanel", "RewardPopup", "ConfirmPopup", "ToastPopup", "OnDemandPopup"})
        AddScreenTemplate(name, look);
    Content::AddFile("UI/Test/Settings.json", R"({"type": "UISettings", "layers": [
        {"name": "Panels", "screens": [{"screenTemplate": "UI/Test/HomePanel"}, {"screenTemplate": "UI/Test/ShopPanel"}]},
        {"name": "Popups", "layerType": "Popup", "screens": [
            {"screenTemplate": "UI/Test/RewardPopup", "closeWithEscape": true, "closeWithBgClick": true},
            {"screenTemplate": "UI/Test/ConfirmPopup"},
            {"screenTemplate": "UI/Test/OnDemandPopup", "loadOnDemand": true, "destroyOnClose": true,
             "closeWithEscape": true}]},
        {"name": "Top", "layerType": "Popup", "screens": [{"screenTemplate": "UI/Test/ToastPopup", "closeWithEscape": true}]}
    ]})");
    UIFrame& frame = UISettings::BuildUIFrame(Content::Load<UISettings>("UI/Test/Settings"));
    frame.OnScreenCreated.Add(
        [](UIScreenBase& s) { Journal().push_back("frame created " + s.GetNode().name); });
    frame.OnScreenOpening.Add(
        [](UIScreenBase& s) { Journal().push_back("frame opening " + s.GetNode().name); });
    frame.OnScreenOpened.Add(
        [](UIScreenBase& s) { Journal().push_back("frame opened " + s.GetNode().name); });
    frame.OnScreenClosing.Add(
        [](UIScreenBase& s) { Journal().push_back("frame closing " + s.GetNode().name); });
    frame.OnScreenClosed.Add(
        [](UIScreenBase& s) { Journal().push_back("frame closed " + s.GetNode().name); });
    frame.OnScreenDestroyed.Add(
        [](UIScreenBase& s) { Journal().push_back("frame destroyed " + s.GetNode().name); });
    frame.Initialize();
    return frame;
}

/// The names of a layer's active children, bottom first.
inline std::vector<std::string> Stack(const UIFrame& frame, const std::string& layer) {
    std::vector<std::string> names;
    for (const Node* child : frame.GetLayerByName(layer)->GetNode().Children())
        if (child->IsActive())
            names.push_back(child->name);
    return names;
}

} // namespace testing
} // namespace fortsack

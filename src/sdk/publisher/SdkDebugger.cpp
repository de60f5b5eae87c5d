/*
 * Writes a snapshot of the SDK's settings and state into a text whenever the panel is enabled.
 * Opening finds the SDK's root object, takes the panel beneath it or clones one there, and
 * activates it.
 */
#include "sdk/publisher/SdkDebugger.h"

#include "engine/content/Content.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "sdk/SdkSettings.h"
#include "sdk/publisher/LumoQuibBehaviour.h"
#include "sdk/publisher/PublisherSdk.h"

namespace fortsack {

namespace {

constexpr const char* DebuggerTemplate = "Sdk/Debugger";

} // namespace

void SdkDebugger::Describe(Fields& fields) {
    fields("details", _details);
    fields.Action("Close", this, &SdkDebugger::Close);
}

// The text is built afresh at each enabling and doesn't follow changes while the panel stays open.
// Without a text to write to, nothing is gathered.
void SdkDebugger::WhenEnabled() {
    Text* details = _details.Get();
    if (!details)
        return;
    const SdkSettings& settings = SdkSettings::Current();
    std::string text = "分组: " + settings.cohort.value_or("-") + "\n渠道: " + settings.channel +
                       "\n调试: " + (settings.debug ? "开" : "关") +
                       "\n初始化: " + (PublisherSdk::IsInitialised() ? "完成" : "进行中") + "\n远程配置:";
    if (settings.remote.empty())
        text += " -";
    // Lists the items' names only and leaves out their contents.
    for (const auto& [item, fields] : settings.remote)
        text += "\n  " + item;
    text += "\n关卡报告: " + std::to_string(PublisherSdk::GameReports().size());
    // Empty until something sets it, and calling an empty `std::function` throws, hence the test.
    if (logIssues)
        text += "\n" + logIssues();
    details->SetText(text);
}

void SdkDebugger::Open() {
    LumoQuibBehaviour* root = Scenes::FindComponent<LumoQuibBehaviour>(Search::All);
    if (!root)
        return;
    // Has to find a panel that `Close` has hidden, so that it is reused and not cloned a second
    // time.
    SdkDebugger* debugger = root->GetNode().FindInChildren<SdkDebugger>(Search::All);
    if (!debugger)
        debugger = &Content::LoadTemplate(DebuggerTemplate).Clone(&root->GetNode()).Get<SdkDebugger>();
    debugger->GetNode().SetActive(true);
}

void SdkDebugger::Close() {
    GetNode().SetActive(false);
}

template class Registered<SdkDebugger>;

} // namespace fortsack

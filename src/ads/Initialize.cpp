#include "ads/Initialize.h"

#include "engine/content/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/adsdk/AdSdk.h"
#include "sdk/gamecenter/GameCenter.h"

namespace fortsack {

namespace {

void MakeKept(const char* name) {
    Node& node = Content::LoadTemplate(name).Clone();
    node.name = name;
    Scenes::KeepAcrossScenes(node);
}

} // namespace

void Initialize::Initializes() {
    AdSdk::Install();
    GameCenter::Install();
    // The core first, so that the SDK starts before any scene wakes; its answers come later, by which time
    // the dispatcher exists.
    MakeKept("QNAdInnerCore");
    MakeKept("VexaMainThreadDispatcher");
}

} // namespace fortsack

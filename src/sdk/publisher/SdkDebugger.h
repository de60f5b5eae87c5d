#pragma once

#include "engine/scene/Component.h"

namespace fortsack {

class Text;

/// The publisher SDK's debugger: a panel that shows what the SDK knows (cohort, channel, debug flag, remote
/// items, game reports) and closes with its button (bound to `SdkDebugger.Close`).
class SdkDebugger final : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// The panel, made from "Sdk/Debugger" under the SDK's root object on first use, and shown. Nothing when
    /// the SDK has no root object.
    static void Open();
    void Close();

private:
    Ref<Text> _details;
};

} // namespace fortsack

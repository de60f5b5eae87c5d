#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace fortsack {

class Text;

/// The publisher SDK's debugger: a panel that shows what the SDK knows (cohort, channel, debug flag, remote
/// items, game reports, and the log's problems while its logging keeps them) and closes with its button
/// (bound to `SdkDebugger.Close`).
class SdkDebugger final : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;

    /// The panel, made from "Sdk/Debugger" under the SDK's root object on first use, and shown. Nothing when
    /// the SDK has no root object.
    static void Open();
    void Close();

    /// The line on the log's problems, from the SDK's log tracker once its logging is on.
    static inline std::function<std::string()> logIssues;

private:
    Ref<Text> _details;
};

} // namespace fortsack

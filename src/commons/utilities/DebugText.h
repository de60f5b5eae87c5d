#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace fortsack {

class Text;

/// Shows a message for testers in the `Text` on its node; the last one to wake is `Instance`.
class DebugLabel : public Component {
public:
    void Wake() override;

    static inline Ref<DebugLabel> Instance;

    void Print(std::string message);
    void Clear() { Print({}); }
    const std::string& Message() const { return _message; }

private:
    Ref<Text> _text;
    std::string _message;
};

/// Shows the smoothed frame time and rate, as "16.7 ms (60 fps)", in the `Text` on its node.
class FpsDisplay : public Component {
public:
    void Wake() override;
    void Update() override;

    /// Seconds a frame, smoothed.
    float DeltaTime() const { return m_deltaTime; }

private:
    Ref<Text> _text;
    float m_deltaTime = 0;
};

} // namespace fortsack

/*
 * Writes tester messages and frame timings into a Text that each component looks up once, on
 * waking. Without one, both still keep their values but show nothing.
 */
#include "commons/utilities/DebugText.h"

#include "engine/content/Registered.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace fortsack {

template class Registered<DebugLabel>;
template class Registered<FpsDisplay>;

void DebugLabel::Wake() {
    Instance = this;
    _text = GetNode().Find<Text>();
}

void DebugLabel::Print(std::string message) {
    _message = std::move(message);
    if (Text* text = _text)
        text->SetText(_message);
}

void FpsDisplay::Wake() {
    _text = GetNode().Find<Text>();
}

// The average starts at 0, so at a steady 16.7 ms it first shows 1.7 ms and needs about 22 frames
// to come within a tenth.
void FpsDisplay::Update() {
    // A tenth of each new frame time, so the numbers can be read.
    m_deltaTime += (Time::UnscaledDelta() - m_deltaTime) * 0.1f;
    if (Text* text = _text; text && m_deltaTime > 0)
        text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", m_deltaTime * 1000, 1 / m_deltaTime));
}

} // namespace fortsack

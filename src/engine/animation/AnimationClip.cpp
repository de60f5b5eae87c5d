/*
 * Reads keyed curves and timed calls from content and works out a curve's value at a given moment.
 * The Describe methods and the key codec fill in the fields; then Loaded checks them, has each
 * curve's Prepare parse its property and fill in its slopes, and sorts the events. Sample checks
 * nothing itself: it needs the keys non-empty and in order, with one slope for each key, which is
 * the state Prepare leaves behind.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Registered.h"

#include <stdexcept>

namespace fortsack {

template class Registered<AnimationClip>;

void Codec<Keyframe>::Read(const Reader& reader, Keyframe& key) {
    if (!reader.IsList() || reader.Size() < 2 || reader.Size() > 3)
        reader.Fail("a key is [time, value] or [time, value, tangent]");
    key.time = static_cast<float>(reader.Element(0).Number());

    const Reader value = reader.Element(1);
    if (value.IsNumber()) {
        key.value = Vec4(static_cast<float>(value.Number()), 0, 0, 0);
    } else if (value.IsText()) {
        const std::optional<Color> color = Color::Parse(value.Text());
        if (!color)
            value.Fail("\"" + value.Text() + "\" is no colour");
        key.value = Vec4(color->r, color->g, color->b, color->a);
    } else {
        // What is neither a number nor text is read as a bool and kept as 1 or 0 in x, so it is
        // sampled like a number.
        key.value = Vec4(value.Bool() ? 1.f : 0.f, 0, 0, 0);
    }

    if (reader.Size() == 3)
        Codec<Tangent>::Read(reader.Element(2), key.tangent);
}

void AnimationCurve::Describe(Fields& fields) {
    fields("path", path);
    fields.Required("property", property);
    fields.Required("keys", keys);
}

void AnimationCurve::Prepare() {
    if (keys.empty())
        throw std::invalid_argument("the curve of \"" + property + "\" has no keys");
    // Keys may share a time, which makes a jump: with keys at 0, 1, 1 and 2, sampling at 1 starts
    // from the second key at 1, so the later value wins.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time)
            throw std::invalid_argument("the keys of \"" + property + "\" are out of order");

    // "position.x" splits into "position" and "x"; with no dot, as in "active", the whole text is
    // the head and the tail stays empty.
    const std::size_t dot = property.find('.');
    const std::string head = property.substr(0, dot);
    const std::string tail = dot == std::string::npos ? std::string() : property.substr(dot + 1);
    const auto axisOf = [&] {
        if (tail.size() != 1 || tail[0] < 'x' || tail[0] > 'z')
            throw std::invalid_argument("\"" + property + "\" needs an axis: .x, .y or .z");
        return tail[0] - 'x';
    };
    if (head == "position") {
        target = AnimatedProperty::Position;
        axis = axisOf();
    } else if (head == "rotation") {
        target = AnimatedProperty::Rotation;
        axis = axisOf();
    } else if (head == "scale") {
        target = AnimatedProperty::Scale;
        axis = axisOf();
    } else if (property == "active") {
        target = AnimatedProperty::Active;
    } else if (!head.empty() && !tail.empty() && tail.find('.') == std::string::npos) {
        // Whether the field is a number or a colour shows when the curve is bound to a component.
        target = AnimatedProperty::ComponentFloat;
        componentClass = head;
        componentField = tail;
    } else {
        throw std::invalid_argument("\"" + property + "\" is no property that a clip can animate");
    }

    // Smooth keys take the slope through their neighbours; the first and last lie flat, so that a loop
    // that starts and ends on one value has no kink.
    slopes.assign(keys.size(), Vec4(0));
    // For example, keys at 0, 1 and 3 seconds with values 0, 2 and 6 give the middle key a slope
    // of (6 - 0) / 3 = 2 per second. Where the neighbours share one time, the slope stays 0.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i - 1].time;
        if (span > 0)
            slopes[i] = (keys[i + 1].value - keys[i - 1].value) / span;
    }
}

Vec4 AnimationCurve::Sample(float time) const {
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The last key at or before the time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    // The returns above leave a time after the first key and before the last, so both this index
    // and the one after it exist.
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const Keyframe& from = keys[i];
    const Keyframe& to = keys[i + 1];
    const float span = to.time - from.time;
    // The key that a segment leaves decides its shape; the tangent of the last key has no effect.
    if (from.tangent == Tangent::Step || span <= 0)
        return from.value;
    const float t = (time - from.time) / span;
    if (from.tangent == Tangent::Linear)
        return Mix(from.value, to.value, t);

    // Cubic Hermite between the two keys, with the slopes scaled to the segment.
    const float t2 = t * t;
    // Halfway, at t = 0.5, the weights are 0.5, 0.125, 0.5 and -0.125, so equal slopes cancel out
    // and the value is the mean of both keys.
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return from.value * h00 + slopes[i] * (h10 * span) + to.value * h01 + slopes[i + 1] * (h11 * span);
}

void ClipEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("call", call);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Required("length", length);
    fields("loop", loop);
    fields("curves", curves);
    fields("events", events);
}

void AnimationClip::Loaded() {
    // Written this way round so that NaN fails too. The animator divides by this length.
    if (!(length > 0))
        throw std::invalid_argument("a clip's length must be more than 0");
    for (AnimationCurve& curve : curves)
        curve.Prepare();
    // A stable sort keeps events that share a time in their authored order, which is also the
    // order in which they are queued to run.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (const ClipEvent& event : events)
        if (event.time < 0 || event.time > length)
            throw std::invalid_argument("an event lies outside the clip");
}

} // namespace fortsack

#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Call.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace fortsack {

/// How a curve runs from a key to the next: eased through its neighbours, straight, or held until the next.
BOOST_DEFINE_ENUM_CLASS(Tangent, Smooth, Linear, Step)

/// What a curve drives on its node.
BOOST_DEFINE_ENUM_CLASS(AnimatedProperty, Position, Rotation, Scale, Active, ComponentFloat, ComponentColor)

/// One key of a curve. In content a list: `[time, value]` or `[time, value, "Step"]`, where the value is a
/// number, a bool or a colour.
struct Keyframe {
    /// Seconds from the start of the clip.
    float time = 0;
    /// A number in x; a colour's red, green, blue and alpha.
    Vec4 value{0};
    Tangent tangent = Tangent::Smooth;
};

template <>
struct Codec<Keyframe> {
    static void Read(const Reader& reader, Keyframe& key);
};

/// The keys of one value over the clip. `property` is "position.x", "rotation.z" (Euler degrees),
/// "scale.y", "active", or "Class.field" for a number or colour field of the node's first component of
/// that class.
struct AnimationCurve {
    /// The node's path below the animated node, such as "Body/Head"; empty for the animated node itself.
    std::string path;
    std::string property;
    std::vector<Keyframe> keys;

    void Describe(Fields& fields);
    /// The value at a time; the first key's before it, the last key's after.
    Vec4 Sample(float time) const;

    // Worked out from `property` when the clip loads.
    AnimatedProperty target = AnimatedProperty::Position;
    /// 0 to 2 for x, y and z.
    int axis = 0;
    std::string componentClass;
    std::string componentField;
    /// The slope at each key, in value per second, for smooth keys.
    std::vector<Vec4> slopes;

    /// Reads `property` and works out the slopes. Throws `std::invalid_argument` when they make no sense.
    void Prepare();
};

/// Something to do when playback passes a time of the clip, such as "ChestView.Opened".
struct ClipEvent {
    float time = 0;
    /// Runs from the animated node: on its component of that class, or the nearest one.
    Call call;

    void Describe(Fields& fields);
};

/// Keyed values over time, played by an `Animator`. Written in content under "Animations/".
class AnimationClip : public Asset {
public:
    /// Seconds, more than 0.
    float length = 1;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    /// In the order of their times.
    std::vector<ClipEvent> events;

    void Describe(Fields& fields) override;
    void Loaded() override;
};

} // namespace fortsack

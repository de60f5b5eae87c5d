#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// Whether an axis always takes the target's, or only when that moves it up (`GreaterThan`) or down.
BOOST_DEFINE_ENUM_CLASS(AxisConstrain, Always, GreaterThan, LessThan)

/// Keeps the offset from a target that it had when it woke, on the axes chosen; the others stay where
/// they began.
class Follow : public Component {
public:
    /// When it moves: each frame, each fixed step, or after all of the frame's updates. Kept within the
    /// class, as the scene utilities have an update mode of their own.
    enum class UpdateMode { Update, FixedUpdate, LateUpdate };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateMode, Update, FixedUpdate, LateUpdate)

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void FixedStep() override;
    void LateUpdate() override;

    /// Back to where it was when it woke.
    void ToInitialPos();

private:
    void Step(UpdateMode now);

    UpdateMode m_updateMode = UpdateMode::LateUpdate;
    Ref<Node> m_target;
    AxisConstrain m_xConstrain = AxisConstrain::Always;
    AxisConstrain m_yConstrain = AxisConstrain::Always;
    AxisConstrain m_zConstrain = AxisConstrain::Always;
    bool m_followX = true;
    bool m_followY = true;
    bool m_followZ = true;
    Vec3 m_initialPos{0};
    Vec3 m_offset{0};
};

} // namespace fortsack

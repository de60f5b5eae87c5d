/*
 * Moves a node along with a target at the distance measured on waking. The three update callbacks
 * all call Step, which acts only for the configured mode, so the node moves in just one of them.
 * Wake has to run first, since Step uses the position and offset it records.
 */
#include "commons/motion/Follow.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"

namespace fortsack {

namespace {

float Constrained(AxisConstrain constrain, float current, float candidate) {
    switch (constrain) {
    // Compares with the follower's own current value, so the axis acts as a ratchet: at 5, a
    // candidate of 3 leaves 5 and a candidate of 7 gives 7.
    case AxisConstrain::GreaterThan: return candidate < current ? current : candidate;
    case AxisConstrain::LessThan: return candidate > current ? current : candidate;
    case AxisConstrain::Always: break;
    }
    return candidate;
}

} // namespace

void Follow::Describe(Fields& fields) {
    fields("updateMode", m_updateMode);
    fields.Required("target", m_target);
    fields("xConstrain", m_xConstrain);
    fields("yConstrain", m_yConstrain);
    fields("zConstrain", m_zConstrain);
    fields("followX", m_followX);
    fields("followY", m_followY);
    fields("followZ", m_followZ);
}

void Follow::Wake() {
    m_initialPos = GetNode().Position();
    if (m_target)
        m_offset = m_initialPos - m_target->Position();
}

void Follow::ToInitialPos() {
    GetNode().SetPosition(m_initialPos);
}

void Follow::Update() {
    Step(UpdateMode::Update);
}

void Follow::FixedStep() {
    Step(UpdateMode::FixedUpdate);
}

void Follow::LateUpdate() {
    Step(UpdateMode::LateUpdate);
}

void Follow::Step(UpdateMode now) {
    if (now != m_updateMode || !m_target)
        return;
    const Vec3 aim = m_target->Position() + m_offset;
    const Vec3 current = GetNode().Position();
    // An axis that is not followed aims for its waking value, and still passes through its
    // constraint below.
    const Vec3 candidate(m_followX ? aim.x : m_initialPos.x, m_followY ? aim.y : m_initialPos.y,
                         m_followZ ? aim.z : m_initialPos.z);
    GetNode().SetPosition({Constrained(m_xConstrain, current.x, candidate.x),
                           Constrained(m_yConstrain, current.y, candidate.y),
                           Constrained(m_zConstrain, current.z, candidate.z)});
}

template class Registered<Follow>;

} // namespace fortsack

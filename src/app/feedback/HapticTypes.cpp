/*
 * Translates the game's haptic presets into those of the device and plays the result.
 */
#include "app/feedback/HapticTypes.h"

#include "engine/device/Device.h"

namespace fortsack {

namespace {

Haptic ToDevice(HapticTypes type) {
    switch (type) {
    case HapticTypes::Selection: return Haptic::Selection;
    case HapticTypes::Success: return Haptic::Success;
    case HapticTypes::Warning: return Haptic::Warning;
    case HapticTypes::Failure: return Haptic::Failure;
    case HapticTypes::LightImpact: return Haptic::LightImpact;
    case HapticTypes::MediumImpact: return Haptic::MediumImpact;
    case HapticTypes::HeavyImpact: return Haptic::HeavyImpact;
    // The device enumeration is used without a rigid or soft kind here, so rigid shares the heavy
    // impact and soft the light one.
    case HapticTypes::RigidImpact: return Haptic::HeavyImpact;
    case HapticTypes::SoftImpact: return Haptic::LightImpact;
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return Haptic::MediumImpact;
}

} // namespace

void PlayHaptic(HapticTypes type) {
    Device::Get().PlayHaptic(ToDevice(type));
}

} // namespace fortsack

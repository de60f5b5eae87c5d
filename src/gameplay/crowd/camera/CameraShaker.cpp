#include "gameplay/crowd/camera/CameraShaker.h"

#include "commons/shake/Shaker.h"
#include "engine/content/Registered.h"
#include "engine/scene/Node.h"

namespace fortsack {

void CameraShaker::Describe(Fields& fields) {
    fields("tapPreset", _tapPreset);
}

void CameraShaker::Wake() {
    instance = this;
    _shaker = GetNode().Find<Shaker>();
}

void CameraShaker::PlayLightShake() {
    if (_shaker && _tapPreset)
        _shaker->Shake(_tapPreset, false);
}

template class Registered<CameraShaker>;

} // namespace fortsack

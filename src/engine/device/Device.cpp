#include "engine/device/Device.h"

#include "engine/core/Immortal.h"
#include "engine/storage/Disk.h"

#include <stdexcept>

namespace fortsack {

namespace {

// Never destroyed: stores that flush at exit still reach the device.
std::unique_ptr<Device>& Installed() {
    static Immortal<std::unique_ptr<Device>> device;
    return *device;
}

} // namespace

Device& Device::Get() {
    if (!Installed())
        throw std::logic_error("No device has been installed");
    return *Installed();
}

Disk& Device::DataDisk() {
    return Disk::Local();
}

void Device::Install(std::unique_ptr<Device> device) {
    Installed() = std::move(device);
}

} // namespace fortsack

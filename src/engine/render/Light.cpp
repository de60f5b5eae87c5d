/*
 * Keeps one list of live suns and one of live fogs, in the order they were enabled. Enabling
 * appends, disabling removes, and `Main` takes the first reference still set, so when the first is
 * disabled the next in line takes over.
 */
#include "engine/render/Light.h"

#include "engine/content/Registered.h"
#include "engine/render/Lasting.h"

#include <stdexcept>

namespace fortsack {

template class Registered<Light>;
template class Registered<Fog>;

namespace {

// The live components of one kind, in the order they went live; the first one counts.
template <class T>
std::vector<Ref<T>>& Live() {
    // One list for each `T`, never destroyed, so components disabled during static destruction can
    // still leave it.
    static Lasting<std::vector<Ref<T>>> live;
    return *live;
}

template <class T>
void Forget(T* component) {
    // Empty references go too, which keeps the list from gathering them.
    std::erase_if(Live<T>(), [component](const Ref<T>& each) { return !each || each.Get() == component; });
}

template <class T>
T* First() {
    for (const Ref<T>& each : Live<T>())
        if (each)
            return each;
    return nullptr;
}

} // namespace

void Light::Describe(Fields& fields) {
    fields("color", color);
    fields("intensity", intensity);
    fields("ambient", ambient);
    fields("shadows", shadows);
}

void Light::WhenEnabled() {
    Live<Light>().push_back(this);
}
void Light::WhenDisabled() {
    Forget(this);
}
Light* Light::Main() {
    return First<Light>();
}

void Fog::Describe(Fields& fields) {
    fields("color", color);
    fields("start", start);
    fields("end", end);
    fields("density", density);
}

void Fog::Check() const {
    // Negated so that NaN fails as well; 20 to 20 is refused too.
    if (!(end > start))
        throw std::invalid_argument("end must lie beyond start");
    if (!(density >= 0))
        throw std::invalid_argument("density can't be negative");
}

void Fog::WhenEnabled() {
    Live<Fog>().push_back(this);
}
void Fog::WhenDisabled() {
    Forget(this);
}
Fog* Fog::Main() {
    return First<Fog>();
}

} // namespace fortsack

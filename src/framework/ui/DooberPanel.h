#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "framework/pools/GenericPool.h"
#include "framework/ui/Doobers.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace fortsack {

class Canvas;
class DooberElement;
class UiRect;

/// Flies reward icons across its full-screen rectangle, from the screen position of a payload's origin to
/// that of its target, along an authored curve, with pooled icon elements. Positions come from providers
/// registered by type. When the panel goes away, unfinished flights are cancelled.
class DooberPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void Wake() override;
    void WhenDisabled() override;

    /// One icon, at once.
    void PlayDoober(const DooberPayload& payload) { PlayDoober(payload, 1, 0); }
    /// `count` icons launched evenly over `burstTime` seconds. With no position for origin or target nothing
    /// flies and the payload's `dooberCancelled` runs, since its reward won't arrive by flight.
    void PlayDoober(const DooberPayload& payload, int count, float burstTime);

    template <class T>
    void TryRegisterPositionProvider(IDooberPositionProviderOf<T>* provider) {
        RegisterProvider(typeid(T), provider);
    }
    /// Whether it was registered.
    template <class T>
    bool UnregisterPositionProvider(IDooberPositionProviderOf<T>* provider) {
        return UnregisterProvider(typeid(T), provider);
    }
    /// Drops every provider for T; whether there were any.
    template <class T>
    bool UnregisterPositionProvider() {
        return UnregisterProviders(typeid(T));
    }

    /// How many flights are unfinished.
    std::size_t ActiveCount() const { return _activePayloads.size(); }

private:
    using Pool = GenericPool<DooberElement*>;
    struct Positions {
        Vec3 origin;
        Vec3 target;
    };

    void RegisterProvider(std::type_index type, IDooberPositionProvider* provider);
    bool UnregisterProvider(std::type_index type, IDooberPositionProvider* provider);
    bool UnregisterProviders(std::type_index type);
    std::optional<Vec2> LookUp(const std::any& object, std::type_index type, const Camera* camera);
    std::optional<Positions> GetOriginAndTarget(const DooberPayload& payload);
    Pool& GetOrCreatePool(const Template& element);
    void Place(DooberElement& element, Vec3 local) const;

    Routine Icon(std::shared_ptr<DooberPayload> payload, Positions positions, float delay, float share,
                 bool playEndAnim);
    Routine Completion(std::shared_ptr<DooberPayload> payload, PooledList<RoutineHandle> icons);

    /// Its keys' values are the share of the way, its last key's time the flight's length.
    std::vector<Keyframe> _tweenCurve;
    Template _defaultDooberTemplate;

    AnimationCurve _curve;
    std::vector<std::pair<std::type_index, std::vector<IDooberPositionProvider*>>> _positionProviders;
    std::vector<std::shared_ptr<DooberPayload>> _activePayloads;
    std::vector<std::pair<const Node*, std::unique_ptr<Pool>>> _dooberPools;
    RectProvider _rectProvider;
    Vector2Provider _vector2Provider;
    Ref<Canvas> _canvas;
    Ref<UiRect> _panelRect;
};

} // namespace fortsack

#pragma once

#include "engine/content/Template.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>

namespace fortsack {

class Camera;
class Sprite;
class UiRect;

/// One flight of reward icons from where a reward shows to where it is counted. Origin and target are
/// anything that a registered position provider understands: a `UiRect*`, a `Vec2` of view pixels, a
/// currency definition and so on.
struct DooberPayload {
    /// The types under which providers are looked up are those of the values held.
    DooberPayload(std::shared_ptr<Sprite> sprite, Vec2 size, std::any origin, std::any target)
        : DooberPayload(std::move(sprite), size, std::move(origin), std::move(target), std::nullopt,
                        std::nullopt) {}

    DooberPayload& SetOriginCamera(const Camera* camera) {
        originCamera = camera;
        return *this;
    }
    DooberPayload& SetTargetCamera(const Camera* camera) {
        targetCamera = camera;
        return *this;
    }
    DooberPayload& SetElementTemplate(Template element) {
        elementTemplate = std::move(element);
        return *this;
    }

    std::shared_ptr<Sprite> sprite;
    /// Each icon's width and height, in the panel's units.
    Vec2 size;
    std::any origin;
    std::any target;
    std::type_index originType;
    std::type_index targetType;
    const Camera* originCamera = nullptr;
    const Camera* targetCamera = nullptr;
    /// Empty for the panel's own icon.
    Template elementTemplate;
    /// As each icon lands, with the share of the flight that has landed so far.
    std::function<void(float)> dooberReachedTarget;
    /// Once, when every icon has finished.
    std::function<void()> dooberCompleted;
    /// Once, when the panel went away before every icon had finished. Callers that pay a reward when a
    /// flight ends hear of every flight that won't.
    std::function<void()> dooberCancelled;

protected:
    DooberPayload(std::shared_ptr<Sprite> sprite, Vec2 size, std::any origin, std::any target,
                  std::optional<std::type_index> originType, std::optional<std::type_index> targetType)
        : sprite(std::move(sprite)), size(size), origin(std::move(origin)), target(std::move(target)),
          originType(originType.value_or(std::type_index(this->origin.type()))),
          targetType(targetType.value_or(std::type_index(this->target.type()))) {}
};

/// A payload whose origin and target are looked up under the types given, so that a provider for a base
/// class or interface serves them.
template <class TOrigin, class TTarget>
struct DooberPayloadOf : DooberPayload {
    DooberPayloadOf(std::shared_ptr<Sprite> sprite, Vec2 size, TOrigin origin, TTarget target)
        : DooberPayload(std::move(sprite), size, std::any(std::move(origin)), std::any(std::move(target)),
                        typeid(TOrigin), typeid(TTarget)) {}
};

/// Finds where on screen something is, for flights to start and land.
class IDooberPositionProvider {
public:
    virtual ~IDooberPositionProvider() = default;
    /// Providers of higher priority are asked first.
    virtual int DooberProviderPriority() const = 0;
    /// View pixels from the bottom left; empty when this provider doesn't know the object.
    virtual std::optional<Vec2> GetScreenPosition(const std::any& object, const Camera* camera) = 0;
};

/// A provider for objects of type T.
template <class T>
class IDooberPositionProviderOf : public IDooberPositionProvider {
public:
    virtual std::optional<Vec2> GetScreenPosition(const T& object, const Camera* camera) = 0;

    std::optional<Vec2> GetScreenPosition(const std::any& object, const Camera* camera) override {
        const T* typed = std::any_cast<T>(&object);
        return typed ? GetScreenPosition(*typed, camera) : std::nullopt;
    }
};

/// A provider of priority 0.
template <class T>
class DooberPositionProvider : public IDooberPositionProviderOf<T> {
public:
    int DooberProviderPriority() const final { return 0; }
    using IDooberPositionProviderOf<T>::GetScreenPosition;
};

/// The pivot of a rectangle on the canvas.
class RectProvider : public DooberPositionProvider<UiRect*> {
public:
    std::optional<Vec2> GetScreenPosition(UiRect* const& rect, const Camera* camera) override;
};

/// A point already in view pixels.
class Vector2Provider : public DooberPositionProvider<Vec2> {
public:
    std::optional<Vec2> GetScreenPosition(const Vec2& point, const Camera*) override { return point; }
};

} // namespace fortsack

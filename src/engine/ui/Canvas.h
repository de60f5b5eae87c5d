#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace fortsack {

/// The root of a screen-space UI that covers the whole view. It is laid out in canvas units on a reference
/// resolution, scaled to the view by matching its width, its height or a blend of the two. Canvases draw
/// in order of `sortOrder`, then in the order they were enabled; the later one is on top.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// View pixels per canvas unit at the view's current size.
    float ScaleFactor() const;
    /// The canvas in canvas units.
    Vec2 Size() const;

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    /// 0 scales with the width, 1 with the height; in between blends the two geometrically.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = match; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    /// Whether touches reach this canvas at all. Off while a screen transition must not be interrupted.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

private:
    Vec2 _referenceResolution{1080, 1920};
    float _match = 0;
    int _sortOrder = 0;
    bool _takesInput = true;
};

/// Gives a subtree of a canvas a shared opacity, and can keep it from being pressed or from catching touches.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the opacity of everything below, from 0 to 1.
    float alpha = 1;
    /// Whether buttons and fields below can be used.
    bool interactable = true;
    /// Whether what lies below catches touches; if not, touches fall through to what lies beneath.
    bool blocksRaycasts = true;
};

} // namespace fortsack

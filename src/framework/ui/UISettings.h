#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace fortsack {

class UIFrame;

/// A panel layer holds full screens side by side; a popup layer puts a tinted blocker behind its top one.
BOOST_DEFINE_ENUM_CLASS(LayerType, Panel, Popup)

/// How the frame's canvas fits the reference resolution to the view: by a blend of width and height, by
/// the dimension that makes the canvas larger (everything fits), or by the one that makes it smaller.
BOOST_DEFINE_ENUM_CLASS(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// One screen of a layer, and how the layer treats it.
struct ScreenInfo {
    /// A template whose root has the screen component; its class is the screen's type.
    Template screenTemplate;
    /// Made on its first open rather than when the layer is built.
    bool loadOnDemand = false;
    /// Destroyed after each close, so that the next open makes a fresh one.
    bool destroyOnClose = false;
    /// The back key may close it (popup layers only).
    bool closeWithEscape = false;
    /// A tap on the popup blocker may close it.
    bool closeWithBgClick = false;

    void Describe(Fields& fields);
};

/// One layer of the frame, with its screens in their drawing order.
struct LayerInfo {
    /// Unique among the layers.
    std::string name;
    LayerType layerType = LayerType::Panel;
    std::vector<ScreenInfo> screens;
    /// Set from the settings when the layer is built.
    Color backgroundBlockerColor{0, 0, 0, 0.75f};

    void Describe(Fields& fields);
};

/// The authored make-up of the UI frame: its canvas and its layers, bottom first.
class UISettings : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    /// A new frame on a new top node "[UIFrame]" with its canvas, not yet initialised. The frame shares the
    /// settings.
    static UIFrame& BuildUIFrame(std::shared_ptr<UISettings> settings);

    /// The canvas's drawing order among canvases.
    int orderInLayer = 10000;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// 0 width, 1 height, for `MatchWidthOrHeight`.
    float matchWidthOrHeight = 0;
    Vec2 referenceResolution{1080, 1920};
    /// The colour of every popup blocker.
    Color backgroundBlockerColor{0, 0, 0, 0.75f};
    std::vector<LayerInfo> layers;
};

} // namespace fortsack

/*
 * Binds the authored settings to their fields, checks them for duplicates and builds the frame's
 * top node from them. `Loaded` rejects bad data by throwing, and `BuildUIFrame` puts the canvas on
 * the node first because the frame's `Construct` takes it.
 */
#include "framework/ui/UISettings.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIFrame.h"

#include <set>
#include <stdexcept>

namespace fortsack {

namespace {

/// The node layer of the UI, as "Settings/Layers" names it.
constexpr int UiLayer = 5;

} // namespace

void ScreenInfo::Describe(Fields& fields) {
    fields("screenTemplate", screenTemplate);
    fields("loadOnDemand", loadOnDemand);
    fields("destroyOnClose", destroyOnClose);
    fields("closeWithEscape", closeWithEscape);
    fields("closeWithBgClick", closeWithBgClick);
}

// `backgroundBlockerColor` isn't bound here, so a layer can't author a colour of its own; the one
// in `UISettings` serves them all.
void LayerInfo::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("layerType", layerType);
    fields("screens", screens);
}

void UISettings::Describe(Fields& fields) {
    fields("orderInLayer", orderInLayer);
    fields("screenMatchMode", screenMatchMode);
    fields("matchWidthOrHeight", matchWidthOrHeight);
    fields("referenceResolution", referenceResolution);
    fields("backgroundBlockerColor", backgroundBlockerColor);
    fields("layers", layers);
}

void UISettings::Loaded() {
    // Each screen lives in one layer only, so that opening it by type can find the layer.
    std::set<std::string> layerNames;
    // Declared outside the loop over layers, so a template listed once in each of two layers is
    // caught as well as one listed twice in the same layer. Entries with an empty path skip the
    // check and never count as duplicates.
    std::set<std::string> screenTemplates;
    for (const LayerInfo& layer : layers) {
        if (!layerNames.insert(layer.name).second)
            throw std::invalid_argument("layers: \"" + layer.name + "\" is named twice");
        for (const ScreenInfo& screen : layer.screens)
            if (!screen.screenTemplate.Path().empty() &&
                !screenTemplates.insert(screen.screenTemplate.Path()).second)
                throw std::invalid_argument("layers: \"" + screen.screenTemplate.Path() +
                                            "\" is listed twice");
    }
}

UIFrame& UISettings::BuildUIFrame(std::shared_ptr<UISettings> settings) {
    if (!settings)
        throw std::invalid_argument("The UI frame needs its settings");
    Node& root = Node::Create("[UIFrame]");
    root.SetLayer(UiLayer);
    Canvas& canvas = root.Add<Canvas>();
    canvas.SetReferenceResolution(settings->referenceResolution);
    canvas.SetSortOrder(settings->orderInLayer);
    UIFrame& frame = root.Add<UIFrame>();
    // This gives up the local pointer to the settings, so whatever the canvas needs from them has
    // to be read before this call.
    frame.Construct(std::move(settings), canvas);
    return frame;
}

template class Registered<UISettings>;

} // namespace fortsack

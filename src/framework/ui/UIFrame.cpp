/*
 * Builds the UI's layers from the settings and routes each call that names a screen type to the
 * layer that lists it. Construct has to come before Initialize, which makes the layers, then fills
 * the type map that opening, closing and lookups rely on. Screen events travel up from each layer
 * to the frame's own events. The layers also ask the frame to block input during transitions;
 * those requests are counted, and the canvas's input flag in turn gates the back key.
 */
#include "framework/ui/UIFrame.h"

#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/log/GameLog.h"
#include "framework/ui/UILayer.h"
#include "framework/ui/UIScreen.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr std::string_view Tag = "UIFrame";

// Anchors on opposite corners with no size delta make the rectangle follow its parent's size.
void FillParent(Node& node) {
    UiRect& rect = node.Find<UiRect>() ? node.Get<UiRect>() : node.Add<UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

} // namespace

void UIFrame::Construct(std::shared_ptr<UISettings> settings, Canvas& canvas) {
    _uiSettings = std::move(settings);
    _mainCanvas = canvas;
}

void UIFrame::Initialize() {
    if (!_uiSettings || !_mainCanvas)
        throw std::logic_error("The UI frame needs its settings and canvas before it initialises");
    FitCanvas();
    // Each entry is taken by value, so changing its colour leaves the shared settings as they
    // were.
    for (LayerInfo layerInfo : _uiSettings->layers) {
        // One colour for every blocker, whatever a layer says.
        layerInfo.backgroundBlockerColor = _uiSettings->backgroundBlockerColor;
        CreateLayer(layerInfo);
    }
    // Mapped only once all layers exist, so a screen made during this call can't yet be found
    // through the frame by its type.
    for (const auto& [name, layer] : _layersByName)
        if (layer)
            MapScreenTypes(*layer);
    _isInitialized = true;
}

UILayer& UIFrame::CreateLayer(const LayerInfo& layerInfo) {
    Node& node = Node::Create(layerInfo.name, &GetNode());
    FillParent(node);
    UILayer& layer = node.Add<UILayer>();
    if (GetLayerByName(layerInfo.name))
        GameLog::LogError(Tag, "Layer " + layerInfo.name + " is named twice; the first keeps the name");
    else
        _layersByName.emplace_back(layerInfo.name, layer);
    // Connected before InitializeLayer, which makes some screens straight away; connected later,
    // the frame would miss their creation events.
    layer.onScreenCreated.Add(this, [this](UIScreenBase& s) { OnScreenCreated(s); });
    layer.onScreenOpening.Add(this, [this](UIScreenBase& s) { OnScreenOpening(s); });
    layer.onScreenOpened.Add(this, [this](UIScreenBase& s) { OnScreenOpened(s); });
    layer.onScreenClosing.Add(this, [this](UIScreenBase& s) { OnScreenClosing(s); });
    layer.onScreenClosed.Add(this, [this](UIScreenBase& s) { OnScreenClosed(s); });
    layer.onScreenDestroyed.Add(this, [this](UIScreenBase& s) { OnScreenDestroyed(s); });
    layer.RequestUIInteractionBlock.Add(this, [this] { RequestUIInteractionBlock(); });
    layer.RequestUIInteractionUnblock.Add(this, [this] { RequestUIInteractionUnblock(); });
    layer.InitializeLayer(layerInfo);
    return layer;
}

void UIFrame::MapScreenTypes(UILayer& layer) {
    for (const std::type_index type : layer.GetAllScreenTypes()) {
        // An existing mapping stays as it is, so running this again over a layer that has gained a
        // screen adds only the new type.
        const auto [at, added] = _layersByScreenType.try_emplace(type, layer);
        // The settings check keeps shipped content from this; if it happens, the first layer keeps the type,
        // loudly.
        if (!added && at->second.Get() != &layer)
            GameLog::LogError(Tag, "Screen " + TypeName(type) + " is listed in layers " +
                                       at->second->GetLayerInfo().name + " and " + layer.GetLayerInfo().name);
    }
}

void UIFrame::Update() {
    // Refitted each frame, so a resized or rotated view is followed without any notice.
    FitCanvas();
    HandleBackKey();
}

void UIFrame::FitCanvas() {
    if (!_mainCanvas || !_uiSettings)
        return;
    Canvas& canvas = *_mainCanvas;
    canvas.SetReferenceResolution(_uiSettings->referenceResolution);
    canvas.SetSortOrder(_uiSettings->orderInLayer);
    const Vec2 reference = _uiSettings->referenceResolution;
    // With a reference of 1080 by 1920 the ratio is 0.5625. A view of 1080 by 2160 gives 0.5 and
    // counts as taller: its width scale is 1 and its height scale 1.125, so Expand matches the
    // width and Shrink the height.
    const bool tallerThanReference = View::Aspect() < reference.x / reference.y;
    switch (_uiSettings->screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: canvas.SetMatch(_uiSettings->matchWidthOrHeight); break;
    case ScreenMatchMode::Expand:
        // The smaller of the two scales, so the whole reference fits: on a taller view, the width's.
        canvas.SetMatch(tallerThanReference ? 0.f : 1.f);
        break;
    case ScreenMatchMode::Shrink: canvas.SetMatch(tallerThanReference ? 1.f : 0.f); break;
    }
}

// A press during a transition is dropped, not kept for later, because the canvas takes no input
// then.
void UIFrame::HandleBackKey() {
    if (!_isInitialized || !Input::BackPressed() || !IsInteractable())
        return;
    const std::vector<UILayer*> layers = GetAllLayers();
    // Goes from the layer made last back to the first, passing over layers that aren't popups or
    // show nothing.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if ((*layer)->GetLayerInfo().layerType != LayerType::Popup)
            continue;
        UIScreenBase* top = (*layer)->GetTopVisibleScreen();
        if (!top)
            continue;
        const ScreenInfo* info = (*layer)->GetScreenInfo(top->ScreenType());
        if (info && info->closeWithEscape)
            (*layer)->CloseScreen(top->ScreenType());
        // Only the top popup layer with something showing is asked, closable or not.
        return;
    }
}

UIScreenBase* UIFrame::Open(std::type_index type, std::shared_ptr<IScreenProperties> properties) {
    UILayer* layer = GetLayerByScreenType(type);
    return layer ? layer->OpenScreen(type, std::move(properties)) : nullptr;
}

void UIFrame::Close(std::type_index type) {
    if (UILayer* layer = GetLayerByScreenType(type))
        layer->CloseScreen(type);
}

// The lookup logs an error for a type in no layer, so IsOpen and IsVisible do too when asked about
// one.
UIScreenBase* UIFrame::GetScreen(std::type_index type) const {
    const UILayer* layer = GetLayerByScreenType(type);
    return layer ? layer->GetScreen(type) : nullptr;
}

bool UIFrame::IsOpen(std::type_index type) const {
    const UIScreenBase* screen = GetScreen(type);
    return screen && screen->GetState() == ScreenState::Opened;
}

// Unlike IsOpen, this also holds while the screen's opening or closing transition runs.
bool UIFrame::IsVisible(std::type_index type) const {
    const UIScreenBase* screen = GetScreen(type);
    return screen && screen->GetState() != ScreenState::Closed;
}

UILayer& UIFrame::AddLayer(const std::string& layerName, LayerType layerType,
                           const std::string& beforeThisLayerName) {
    LayerInfo layerInfo;
    layerInfo.name = layerName;
    layerInfo.layerType = layerType;
    if (_uiSettings)
        layerInfo.backgroundBlockerColor = _uiSettings->backgroundBlockerColor;
    UILayer& layer = CreateLayer(layerInfo);
    // The new layer starts on top, and taking the other's index pushes that one up. With layers at
    // 0, 1 and 2, a new one at 3 placed before index 1 ends at 1, and the named layer moves to 2.
    // The name may also find the new layer itself, which then stays put.
    if (const UILayer* before = GetLayerByName(beforeThisLayerName); before && before != &layer)
        layer.GetNode().SetSiblingIndex(before->GetNode().SiblingIndex());
    return layer;
}

void UIFrame::AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo) {
    if (!layer)
        return;
    layer->AddScreenInfo(screenInfo);
    MapScreenTypes(*layer);
}

void UIFrame::RemoveScreenInfo(std::type_index type) {
    UILayer* layer = GetLayerByScreenType(type);
    if (!layer) {
        GameLog::LogError(Tag, "Layer not found for the screen type of " + ShortTypeName(type));
        return;
    }
    // The layer has the last word: it keeps the entry while the screen is in any state but closed.
    layer->RemoveScreenInfo(type);
}

UILayer* UIFrame::GetLayerByName(const std::string& name) const {
    for (const auto& [each, layer] : _layersByName)
        if (each == name)
            return layer.Get();
    return nullptr;
}

UILayer* UIFrame::GetLayerByScreenType(std::type_index type) const {
    // The reference is tested as well as the key, since a mapped layer may have been destroyed.
    if (const auto found = _layersByScreenType.find(type);
        found != _layersByScreenType.end() && found->second)
        return found->second.Get();
    GameLog::LogError(Tag, "No screen of type '" + ShortTypeName(type) + "' found");
    return nullptr;
}

std::vector<UILayer*> UIFrame::GetAllLayers() const {
    std::vector<UILayer*> layers;
    for (const auto& [name, layer] : _layersByName)
        if (layer)
            layers.push_back(layer.Get());
    return layers;
}

void UIFrame::RequestUIInteractionBlock() {
    // Counted because transitions can overlap: with two running the count is 2, the first to end
    // leaves 1 and input stays off, and the second brings it back.
    ++_screenBlockCount;
    if (_mainCanvas)
        _mainCanvas->SetTakesInput(false);
}

void UIFrame::RequestUIInteractionUnblock() {
    if (--_screenBlockCount > 0)
        return;
    // Reset to zero so that a surplus release can't leave a negative count, which would make the
    // next block end too early.
    _screenBlockCount = 0;
    if (_mainCanvas)
        _mainCanvas->SetTakesInput(true);
}

bool UIFrame::IsInteractable() const {
    // Reads the canvas's flag, not the count, and without a canvas the answer is no.
    return _mainCanvas && _mainCanvas->TakesInput();
}

} // namespace fortsack

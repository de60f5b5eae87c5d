#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/UISettings.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace fortsack {

class Canvas;
class IScreenProperties;
class UILayer;
class UIScreenBase;

/// The root of the screens: one canvas, and on it named layers of screens, bottom first. Callers open, close
/// and look up screens by their type alone. While any screen runs a transition the whole UI ignores touches;
/// each frame the back key closes the top popup when its entry allows. Main thread only.
class UIFrame : public Component {
public:
    /// Both are set by `UISettings::BuildUIFrame`.
    void Construct(std::shared_ptr<UISettings> settings, Canvas& canvas);
    /// Builds the layers and their screens from the settings.
    void Initialize();
    void Update() override;

    /// Opens the screen, making it first if need be. Without properties it keeps those it had. Null when the
    /// type is in no layer or has no entry.
    UIScreenBase* Open(std::type_index type, std::shared_ptr<IScreenProperties> properties = nullptr);
    template <class T>
    T* Open(std::shared_ptr<IScreenProperties> properties = nullptr) {
        return dynamic_cast<T*>(Open(typeid(T), std::move(properties)));
    }
    void Close(std::type_index type);
    template <class T>
    void Close() {
        Close(typeid(T));
    }
    /// Closes the screen if it is open, and says whether it did.
    template <class T>
    bool TryClose() {
        if (!IsOpen<T>())
            return false;
        Close<T>();
        return true;
    }

    UIScreenBase* GetScreen(std::type_index type) const;
    template <class T>
    T* GetScreen() const {
        return dynamic_cast<T*>(GetScreen(typeid(T)));
    }
    /// Made and opened, its transition done.
    bool IsOpen(std::type_index type) const;
    template <class T>
    bool IsOpen() const {
        return IsOpen(typeid(T));
    }
    /// Made and not closed: opening, open or closing.
    bool IsVisible(std::type_index type) const;
    template <class T>
    bool IsVisible() const {
        return IsVisible(typeid(T));
    }

    /// A new layer, drawn just below the one named, or on top of all when there is none of that name.
    UILayer& AddLayer(const std::string& layerName, LayerType layerType,
                      const std::string& beforeThisLayerName);
    void AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo);
    void RemoveScreenInfo(std::type_index type);
    template <class T>
    void RemoveScreenInfo() {
        RemoveScreenInfo(typeid(T));
    }

    UILayer* GetLayerByName(const std::string& name) const;
    /// Logs when the type is in no layer.
    UILayer* GetLayerByScreenType(std::type_index type) const;
    /// In the order they were made.
    std::vector<UILayer*> GetAllLayers() const;

    void RequestUIInteractionBlock();
    void RequestUIInteractionUnblock();
    /// Whether touches reach the UI: no transition is running.
    bool IsInteractable() const;
    bool IsInitialized() const { return _isInitialized; }
    Canvas* MainCanvas() const { return _mainCanvas.Get(); }

    Event<UIScreenBase&> OnScreenCreated;
    Event<UIScreenBase&> OnScreenOpening;
    Event<UIScreenBase&> OnScreenOpened;
    Event<UIScreenBase&> OnScreenClosing;
    Event<UIScreenBase&> OnScreenClosed;
    Event<UIScreenBase&> OnScreenDestroyed;

private:
    UILayer& CreateLayer(const LayerInfo& layerInfo);
    void MapScreenTypes(UILayer& layer);
    /// Fits the canvas to the view by the settings' match mode.
    void FitCanvas();
    void HandleBackKey();

    Ref<Canvas> _mainCanvas;
    std::shared_ptr<UISettings> _uiSettings;
    std::vector<std::pair<std::string, Ref<UILayer>>> _layersByName;
    std::map<std::type_index, Ref<UILayer>> _layersByScreenType;
    int _screenBlockCount = 0;
    bool _isInitialized = false;
};

} // namespace fortsack

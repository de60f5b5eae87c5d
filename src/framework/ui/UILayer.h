#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/UISettings.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace fortsack {

class IScreenProperties;
class PopupBackgroundBlocker;
class UIScreenBase;

/// One layer of the UI frame: its screens, made from their entries and kept as its children, and for a
/// popup layer the blocker that lies directly under its top visible screen. Later children draw on top.
class UILayer : public Component {
public:
    /// Keeps the entry list, adds each entry, and gives a popup layer its blocker.
    void InitializeLayer(const LayerInfo& layerInfo);
    /// Skips, with a logged error, an entry without a template, without a screen, or of a type already here.
    void AddScreenInfo(const ScreenInfo& screenInfo);
    /// Destroys a closed instance and forgets the entry; an instance that isn't closed stays.
    void RemoveScreenInfo(std::type_index type);

    /// Makes the screen if need be and opens it; one that is already opening, open or closing is returned
    /// as it is. Null when the layer has no such entry.
    UIScreenBase* OpenScreen(std::type_index type, std::shared_ptr<IScreenProperties> properties);
    /// Closes the screen if it is open; otherwise logs why not.
    void CloseScreen(std::type_index type);

    UIScreenBase* GetScreen(std::type_index type) const;
    const ScreenInfo* GetScreenInfo(std::type_index type) const;
    const LayerInfo& GetLayerInfo() const { return _layerInfo; }
    std::vector<std::type_index> GetAllScreenTypes() const;
    /// The instances made so far, in the order of their entries.
    std::vector<UIScreenBase*> GetAllScreens() const;
    /// The instances that are not closed.
    std::vector<UIScreenBase*> GetVisibleScreens() const;
    bool IsAnyScreenVisible() const { return !GetVisibleScreens().empty(); }
    /// The visible screen that draws on top of the others; null when none is visible.
    UIScreenBase* GetTopVisibleScreen() const;
    /// Null for a panel layer.
    PopupBackgroundBlocker* GetBackgroundBlocker() const;

    Event<> RequestUIInteractionBlock;
    Event<> RequestUIInteractionUnblock;
    Event<UIScreenBase&> onScreenCreated;
    Event<UIScreenBase&> onScreenOpening;
    Event<UIScreenBase&> onScreenOpened;
    Event<UIScreenBase&> onScreenClosing;
    Event<UIScreenBase&> onScreenClosed;
    Event<UIScreenBase&> onScreenDestroyed;

private:
    struct Entry {
        std::type_index type;
        ScreenInfo info;
        Ref<UIScreenBase> instance;
        /// Set while a transition of the instance holds an input block; cleared when the block is let go.
        std::shared_ptr<bool> pendingBlock;
        /// Whether the instance has been given its services.
        bool injected = false;
    };

    bool IsPopup() const { return _layerInfo.layerType == LayerType::Popup; }
    Entry* Find(std::type_index type);
    const Entry* Find(std::type_index type) const;
    UIScreenBase& CreateScreen(Entry& entry);
    /// Blocks input until the returned release runs, which it does at most once.
    std::function<void()> HoldBlock(Entry& entry);
    void ScreenDestroyed(UIScreenBase& screen);
    void CheckDestroyOnClose(Entry& entry);
    void CreateBackgroundBlocker();
    /// Puts the blocker directly under the top visible screen, or hides it when none is visible.
    void RefreshBackgroundBlocker();
    void OnBackgroundBlockerClick();

    std::vector<Entry> _entries;
    Ref<PopupBackgroundBlocker> _backgroundBlocker;
    LayerInfo _layerInfo;
};

} // namespace fortsack

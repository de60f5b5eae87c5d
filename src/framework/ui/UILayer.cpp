/*
 * Keeps one entry per screen type, makes the screen from its template at set-up or on first
 * opening, and runs its opening and closing. Each transition holds an input block that is let go
 * once, whether the screen reports back or is destroyed first. The order of the child nodes
 * decides which visible screen is on top. In a popup layer, opening, closing and destroying a
 * screen therefore also move the background sheet to just below the top one.
 */
#include "framework/ui/UILayer.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "framework/injection/Installer.h"
#include "framework/log/GameLog.h"
#include "framework/ui/PopupBackgroundBlocker.h"
#include "framework/ui/UIScreen.h"

#include <algorithm>

namespace fortsack {

namespace {

constexpr std::string_view Tag = "UIFrame";

/// The screen component on a template's root, or null.
const UIScreenBase* ScreenOf(const Template& screenTemplate) {
    return screenTemplate.Root().Find<UIScreenBase>();
}

} // namespace

void UILayer::InitializeLayer(const LayerInfo& layerInfo) {
    _layerInfo = layerInfo;
    for (const ScreenInfo& screenInfo : _layerInfo.screens)
        AddScreenInfo(screenInfo);
    if (IsPopup())
        CreateBackgroundBlocker();
}

void UILayer::AddScreenInfo(const ScreenInfo& screenInfo) {
    if (!screenInfo.screenTemplate) {
        GameLog::LogError(Tag, "Layer " + _layerInfo.name + " has a null reference.");
        return;
    }
    const UIScreenBase* screen = ScreenOf(screenInfo.screenTemplate);
    if (!screen) {
        GameLog::LogError(Tag, "UIScreenBase component not found on " +
                                   screenInfo.screenTemplate.Root().name + " in layer " + _layerInfo.name +
                                   ".");
        return;
    }
    // The type comes from the component on the template, and it is the key for every later lookup,
    // so a layer holds one entry for each type.
    const std::type_index type = screen->ScreenType();
    if (Find(type)) {
        GameLog::LogError(Tag, "Screen " + ShortTypeName(type) + " already added to the layer!");
        return;
    }
    Entry& entry = _entries.emplace_back(Entry{type, screenInfo, nullptr, nullptr});
    if (!screenInfo.loadOnDemand)
        CreateScreen(entry);
}

void UILayer::RemoveScreenInfo(std::type_index type) {
    Entry* entry = Find(type);
    if (!entry)
        return;
    if (UIScreenBase* screen = entry->instance) {
        // A screen that is showing or in transition keeps its entry, as its close callback and the
        // blocker still look it up.
        if (screen->GetState() != ScreenState::Closed) {
            GameLog::LogError(Tag, TypeName(type) + " should be in closed state.");
            return;
        }
        screen->GetNode().Destroy();
    }
    std::erase_if(_entries, [&](const Entry& each) { return each.type == type; });
}

UIScreenBase& UILayer::CreateScreen(Entry& entry) {
    Node& copy = entry.info.screenTemplate.Instantiate(&GetNode());
    // The copy stays inactive until it is opened, so a screen made with the layer doesn't show.
    if (copy.IsActive())
        copy.SetActive(false);
    UIScreenBase& screen = copy.Get<UIScreenBase>();
    entry.instance = screen;
    // An entry can outlive its screen and get a new one, for example after destroyOnClose, and
    // each new copy needs its own injection.
    entry.injected = false;
    // Made screens sit at the end of the layer in the order of their entries, above the blocker.
    for (const Entry& each : _entries)
        if (UIScreenBase* made = each.instance)
            made->GetNode().MakeLastSibling();

    // The screen asks to be closed instead of closing itself, so the state check, input block and
    // clean-up in CloseScreen apply to it too.
    screen.CloseRequest.Add(this, [this](std::type_index requested) { CloseScreen(requested); });
    screen.OnScreenOpening.Add(this, [this](UIScreenBase& s) { onScreenOpening(s); });
    screen.OnScreenOpened.Add(this, [this](UIScreenBase& s) { onScreenOpened(s); });
    screen.OnScreenClosing.Add(this, [this](UIScreenBase& s) { onScreenClosing(s); });
    screen.OnScreenClosed.Add(this, [this](UIScreenBase& s) { onScreenClosed(s); });
    // Not passed on directly like the others: the entry must let go of the screen first.
    screen.OnScreenDestroyed.Add(this, [this](UIScreenBase& s) { ScreenDestroyed(s); });
    onScreenCreated.RaiseGuarded(screen);
    screen.InitScreen();
    return screen;
}

UIScreenBase* UILayer::OpenScreen(std::type_index type, std::shared_ptr<IScreenProperties> properties) {
    Entry* entry = Find(type);
    if (!entry) {
        GameLog::LogError(Tag, "Screen info not found: " + TypeName(type));
        return nullptr;
    }
    UIScreenBase* screen = entry->instance;
    if (!screen)
        screen = &CreateScreen(*entry);
    // No installer's scan reaches the frame's screens: one made on demand is given its services as it is
    // made, and one made with the frame, before the project's services were bound, as it first opens.
    if (!entry->injected) {
        // Set before the attempt, so a failed injection is logged once and not repeated at each
        // opening; the screen still opens.
        entry->injected = true;
        try {
            InjectionExtensions::Inject(screen->GetNode());
        } catch (const std::exception& error) {
            GameLog::LogException(error);
        }
    }
    // A screen that is opening, open or closing is returned as it is: the new properties are
    // dropped and no input block is taken.
    if (screen->GetState() != ScreenState::Closed)
        return screen;

    // The screen may be destroyed while it opens. The reference is then empty, and the caller gets
    // null.
    const Ref<UIScreenBase> opened = *screen;
    screen->Open(std::move(properties), HoldBlock(*entry));
    // A screen that refused its properties is still closed: no blocker comes up for it.
    if (IsPopup() && opened && opened->GetState() != ScreenState::Closed) {
        // The last child is drawn on top, and both the top screen and the blocker's place are
        // worked out from this order.
        opened->GetNode().MakeLastSibling();
        RefreshBackgroundBlocker();
    }
    return opened;
}

void UILayer::CloseScreen(std::type_index type) {
    Entry* entry = Find(type);
    UIScreenBase* screen = entry ? entry->instance.Get() : nullptr;
    if (!screen) {
        GameLog::LogError(Tag, TypeName(type) + " is not instantiated, can not close");
        return;
    }
    // A second close during the closing transition stops here, so it can't start another
    // transition or take another block.
    if (screen->GetState() != ScreenState::Opened) {
        GameLog::LogError(Tag, TypeName(type) + " is not in 'Opened' state, can not close");
        return;
    }
    std::function<void()> release = HoldBlock(*entry);
    const Ref<UIScreenBase> closing = *screen;
    // The callback finds the entry again by type, because entries may be added or removed while
    // the transition runs. Input comes back before the screen is destroyed, and the blocker is
    // placed last, when the closed screen no longer counts.
    screen->Close([this, closing, type, release] {
        // A closed popup goes to the bottom so that the one below it becomes the last child, which
        // a background click requires. From A, sheet, B, closing B gives B, A, sheet, and the
        // refresh then makes it B, sheet, A.
        if (IsPopup() && closing)
            closing->GetNode().MakeFirstSibling();
        release();
        if (Entry* closed = Find(type))
            CheckDestroyOnClose(*closed);
        if (IsPopup())
            RefreshBackgroundBlocker();
    });
}

std::function<void()> UILayer::HoldBlock(Entry& entry) {
    // The flag is shared by the entry and the returned function. Whichever ends the block first
    // clears it, so a repeated or late release does nothing. Each call makes a new flag, so an old
    // release can't end a newer block.
    auto pending = std::make_shared<bool>(true);
    entry.pendingBlock = pending;
    RequestUIInteractionBlock();
    // The release may be called after the layer is gone, so it holds a reference it can test.
    const Ref<UILayer> self = *this;
    return [self, pending] {
        if (!*pending || !self)
            return;
        *pending = false;
        self->RequestUIInteractionUnblock();
    };
}

void UILayer::ScreenDestroyed(UIScreenBase& screen) {
    for (Entry& entry : _entries) {
        if (entry.instance.Get() != &screen)
            continue;
        entry.instance = nullptr;
        // Its transition will never report back, so its input block goes now, once.
        if (entry.pendingBlock && *entry.pendingBlock) {
            *entry.pendingBlock = false;
            RequestUIInteractionUnblock();
        }
        entry.pendingBlock = nullptr;
    }
    // Raised after the entry is cleared, so a listener that looks the screen up by type no longer
    // gets it.
    onScreenDestroyed(screen);
    if (IsPopup())
        RefreshBackgroundBlocker();
}

void UILayer::CheckDestroyOnClose(Entry& entry) {
    if (!entry.info.destroyOnClose || !entry.instance)
        return;
    // The entry itself stays, and the next opening makes a fresh copy from the template.
    entry.instance->GetNode().Destroy();
    entry.instance = nullptr;
    entry.pendingBlock = nullptr;
}

UIScreenBase* UILayer::GetScreen(std::type_index type) const {
    const Entry* entry = Find(type);
    return entry ? entry->instance.Get() : nullptr;
}

// The pointer leads into the layer's own entries, so don't keep it across adding or removing a
// screen.
const ScreenInfo* UILayer::GetScreenInfo(std::type_index type) const {
    const Entry* entry = Find(type);
    return entry ? &entry->info : nullptr;
}

std::vector<std::type_index> UILayer::GetAllScreenTypes() const {
    std::vector<std::type_index> types;
    for (const Entry& entry : _entries)
        types.push_back(entry.type);
    return types;
}

std::vector<UIScreenBase*> UILayer::GetAllScreens() const {
    std::vector<UIScreenBase*> screens;
    for (const Entry& entry : _entries)
        if (UIScreenBase* screen = entry.instance)
            screens.push_back(screen);
    return screens;
}

std::vector<UIScreenBase*> UILayer::GetVisibleScreens() const {
    // Screens in transition count as visible, so a closing popup stays the top one until its
    // transition ends.
    std::vector<UIScreenBase*> screens = GetAllScreens();
    std::erase_if(screens,
                  [](const UIScreenBase* screen) { return screen->GetState() == ScreenState::Closed; });
    return screens;
}

UIScreenBase* UILayer::GetTopVisibleScreen() const {
    const std::vector<UIScreenBase*> visible = GetVisibleScreens();
    // Compares places among the child nodes, not the order of entries, since opening a popup moves
    // it to the end.
    const auto top = std::max_element(visible.begin(), visible.end(), [](UIScreenBase* a, UIScreenBase* b) {
        return a->GetNode().SiblingIndex() < b->GetNode().SiblingIndex();
    });
    return top == visible.end() ? nullptr : *top;
}

PopupBackgroundBlocker* UILayer::GetBackgroundBlocker() const {
    return _backgroundBlocker.Get();
}

void UILayer::CreateBackgroundBlocker() {
    Node& node = Node::Create("BackgroundBlocker", &GetNode());
    node.SetActive(false);
    PopupBackgroundBlocker& blocker = node.Add<PopupBackgroundBlocker>();
    blocker.Init(GetNode(), _layerInfo.backgroundBlockerColor);
    blocker.OnBackgroundBlockerClick.Add(this, [this] { OnBackgroundBlockerClick(); });
    _backgroundBlocker = blocker;
}

void UILayer::RefreshBackgroundBlocker() {
    PopupBackgroundBlocker* blocker = _backgroundBlocker;
    if (!blocker)
        return;
    Node& sheet = blocker->GetNode();
    UIScreenBase* top = GetTopVisibleScreen();
    if (!top) {
        // With nothing visible the sheet must go, or it would go on swallowing touches meant for
        // the layers below.
        sheet.SetActive(false);
        return;
    }
    sheet.SetActive(true);
    // With the sheet at 1 and the top screen at 3, the sheet goes to 2 and the screen stays at 3.
    // With the sheet at 3 and the screen at 1, the sheet goes to 1 and pushes the screen to 2.
    const int topIndex = top->GetNode().SiblingIndex();
    // Taking the sheet out first shifts everything above it down by one.
    sheet.SetSiblingIndex(sheet.SiblingIndex() < topIndex ? topIndex - 1 : topIndex);
}

void UILayer::OnBackgroundBlockerClick() {
    UIScreenBase* top = GetTopVisibleScreen();
    // The click counts only when the top visible screen is also the layer's last child, with no
    // other node above it.
    if (!top || top->GetNode().SiblingIndex() != GetNode().ChildCount() - 1)
        return;
    const Entry* entry = Find(top->ScreenType());
    if (entry && entry->info.closeWithBgClick)
        CloseScreen(entry->type);
}

UILayer::Entry* UILayer::Find(std::type_index type) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.type == type; });
    return found == _entries.end() ? nullptr : &*found;
}

const UILayer::Entry* UILayer::Find(std::type_index type) const {
    // The cast only lets both versions share one search, which changes nothing in the layer.
    return const_cast<UILayer*>(this)->Find(type);
}

} // namespace fortsack

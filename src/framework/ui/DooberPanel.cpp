/*
 * Turns a payload into moving icons. `PlayDoober` looks up both end positions once, then starts an
 * `Icon` routine for each icon and a `Completion` routine that waits for them. `Icon` borrows an
 * element from its template's pool, moves it by sampling the curve and gives it back. `Completion`
 * takes a payload out of `_activePayloads` before reporting it completed, and `WhenDisabled`
 * empties that list before reporting the rest cancelled. `Wake` must run before any flight, since
 * it prepares the curve and the default template.
 */
#include "framework/ui/DooberPanel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/scene/UiExtensions.h"
#include "framework/ui/DooberElement.h"
#include "framework/ui/PlayingClip.h"
#include "framework/ui/UIScreen.h"

#include <fmt/format.h>

#include <algorithm>

namespace fortsack {

namespace {

/// The flight when none is authored: eased from start to end in this many seconds.
constexpr float DefaultFlightSeconds = 0.6f;

/// How an origin or target reads in a message.
std::string ObjectText(const std::any& object) {
    // The pointer form of `any_cast` gives null for another type instead of throwing, so the types
    // can be tried in turn.
    if (const Vec2* point = std::any_cast<Vec2>(&object))
        return fmt::format("({}, {})", point->x, point->y);
    if (UiRect* const* rect = std::any_cast<UiRect*>(&object))
        return *rect ? (*rect)->GetNode().name : "Null";
    return object.has_value() ? TypeName(object.type()) : "Null";
}

} // namespace

// An empty result for a null rectangle lets `LookUp` go on to the next provider.
std::optional<Vec2> RectProvider::GetScreenPosition(UiRect* const& rect, const Camera*) {
    // The frame's canvas overlays the view, so a rectangle's pixels need no camera.
    if (!rect)
        return std::nullopt;
    return RectExtensions::GetScreenPosition(*rect);
}

void DooberPanel::Describe(Fields& fields) {
    fields("tweenCurve", _tweenCurve);
    fields("defaultDooberTemplate", _defaultDooberTemplate);
}

void DooberPanel::Check() const {
    // `Icon` takes the last key's time as the flight's length, so times must not decrease. Equal
    // times pass, and so does an empty curve, which `Wake` replaces.
    for (std::size_t i = 1; i < _tweenCurve.size(); ++i)
        if (_tweenCurve[i].time < _tweenCurve[i - 1].time)
            throw std::invalid_argument("tweenCurve: the keys are out of order");
}

void DooberPanel::Wake() {
    _canvas = GetNode().FindInParents<Canvas>();
    _panelRect = GetNode().Find<UiRect>();
    // From here on the curve has at least one key, which `Icon` relies on when it reads the last
    // one. The default runs from 0 at 0 s to 1 at 0.6 s.
    if (_tweenCurve.empty())
        _tweenCurve = {{0, Vec4(0), Tangent::Smooth}, {DefaultFlightSeconds, Vec4(1), Tangent::Smooth}};
    // The curve is sampled as a plain number; the property only satisfies the clip's own checks.
    _curve.property = "position.x";
    _curve.keys = _tweenCurve;
    _curve.Prepare();
    TryRegisterPositionProvider<UiRect*>(&_rectProvider);
    TryRegisterPositionProvider<Vec2>(&_vector2Provider);
    if (!_defaultDooberTemplate)
        _defaultDooberTemplate = Template(DooberElement::Create(GetNode()).GetNode());
}

void DooberPanel::WhenDisabled() {
    // Routines stop before the pools go, because `Icon` holds references to a pool and an element
    // across its waits.
    StopAllRoutines();
    for (auto& [element, pool] : _dooberPools)
        pool->ClearPool();
    _dooberPools.clear();
    // The list is emptied before the callbacks run, so one that plays a new doober doesn't change
    // the vector being walked.
    const std::vector<std::shared_ptr<DooberPayload>> cancelled = std::exchange(_activePayloads, {});
    for (const std::shared_ptr<DooberPayload>& payload : cancelled)
        if (payload->dooberCancelled)
            payload->dooberCancelled();
}

// Providers are stored as plain pointers and not owned, so each must be unregistered before it is
// destroyed. Registering one twice under the same type changes nothing.
void DooberPanel::RegisterProvider(std::type_index type, IDooberPositionProvider* provider) {
    if (!provider)
        return;
    auto found = std::find_if(_positionProviders.begin(), _positionProviders.end(),
                              [&](const auto& each) { return each.first == type; });
    if (found == _positionProviders.end())
        found = _positionProviders.insert(_positionProviders.end(), {type, {}});
    std::vector<IDooberPositionProvider*>& list = found->second;
    if (std::find(list.begin(), list.end(), provider) != list.end())
        return;
    list.push_back(provider);
    // The stable sort keeps providers of equal priority in the order they were registered.
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
        return a->DooberProviderPriority() > b->DooberProviderPriority();
    });
}

bool DooberPanel::UnregisterProvider(std::type_index type, IDooberPositionProvider* provider) {
    for (auto& [each, list] : _positionProviders)
        if (each == type)
            return std::erase(list, provider) > 0;
    return false;
}

bool DooberPanel::UnregisterProviders(std::type_index type) {
    return std::erase_if(_positionProviders, [&](const auto& each) { return each.first == type; }) > 0;
}

// Types must match exactly; a base class is found only if the payload names it as its type. The
// first provider to give a position wins.
std::optional<Vec2> DooberPanel::LookUp(const std::any& object, std::type_index type, const Camera* camera) {
    for (const auto& [each, list] : _positionProviders) {
        if (each != type)
            continue;
        // A copy: a provider may register or unregister while it is asked.
        const std::vector<IDooberPositionProvider*> providers = list;
        for (IDooberPositionProvider* provider : providers)
            if (std::optional<Vec2> position = provider->GetScreenPosition(object, camera))
                return position;
    }
    return std::nullopt;
}

std::optional<DooberPanel::Positions> DooberPanel::GetOriginAndTarget(const DooberPayload& payload) {
    const std::optional<Vec2> origin = LookUp(payload.origin, payload.originType, payload.originCamera);
    if (!origin) {
        Log::Error("Non-Fatal: Position is null for origin object '{}' of type '{}'",
                   ObjectText(payload.origin), TypeName(payload.originType));
        return std::nullopt;
    }
    const std::optional<Vec2> target = LookUp(payload.target, payload.targetType, payload.targetCamera);
    if (!target) {
        Log::Error("Non-Fatal: Position is null for target object '{}' of type '{}'",
                   ObjectText(payload.target), TypeName(payload.targetType));
        return std::nullopt;
    }
    if (!_panelRect)
        return std::nullopt;
    // Both ends are converted to the panel's units once, at launch. A target that moves later
    // isn't followed.
    return Positions{Vec3(_panelRect->PixelToLocal(*origin), 0), Vec3(_panelRect->PixelToLocal(*target), 0)};
}

void DooberPanel::PlayDoober(const DooberPayload& payload, int count, float burstTime) {
    const std::optional<Positions> positions = GetOriginAndTarget(payload);
    if (!positions) {
        // Whoever sent it pays the reward when the flight ends; it must hear that this one won't fly.
        if (payload.dooberCancelled)
            payload.dooberCancelled();
        return;
    }
    // The routines outlive this call, so they share a copy of the caller's payload.
    auto shared = std::make_shared<DooberPayload>(payload);
    PooledList<RoutineHandle> icons = CollectionPools::GetList<RoutineHandle>();
    _activePayloads.push_back(shared);
    for (int i = 0; i < count; ++i) {
        // With 4 icons over 2 seconds the delays are 0, 0.5, 1 and 1.5 seconds, so the last icon
        // starts before the burst time is up. The shares are 0.25, 0.5, 0.75 and 1.
        const float delay = static_cast<float>(i) / static_cast<float>(count) * burstTime;
        const float share = static_cast<float>(i + 1) / static_cast<float>(count);
        icons->push_back(StartRoutine(Icon(shared, *positions, delay, share, i == 0)));
    }
    StartRoutine(Completion(shared, std::move(icons)));
}

Routine DooberPanel::Icon(std::shared_ptr<DooberPayload> payload, Positions positions, float delay,
                          float share, bool playEndAnim) {
    if (delay > 0)
        co_await WaitSeconds(delay);
    Pool& pool =
        GetOrCreatePool(payload->elementTemplate ? payload->elementTemplate : _defaultDooberTemplate);
    DooberElement* element = pool.Get();
    // A pooled icon may have flown for another payload, so its sprite, scale and size are set
    // anew.
    element->SetSprite(payload->sprite);
    Node& node = element->GetNode();
    node.SetLocalScale(1);
    if (UiRect* rect = element->ElementRect())
        RectExtensions::SetSize(*rect, payload->size);
    Place(*element, positions.origin);
    const Ref<Animator> animator = node.Find<Animator>();
    // The icon waits at the origin until this clip is over; without a clip or an animator it
    // leaves at once.
    if (element->AnimIn() && animator)
        co_await AnimatorExtensions::PlayClip(animator, element->AnimIn());

    const float duration = _curve.keys.back().time;
    float t = 0;
    // The body runs at least once, so even a curve of zero length shows the icon at its start for
    // a frame.
    do {
        // Clamping keeps a curve that overshoots from carrying the icon beyond either end. From
        // (0, 0) to (200, 100), a sample of 0.25 places it at (50, 25).
        const float along = Clamp01(_curve.Sample(t).x);
        Place(*element, positions.origin + (positions.target - positions.origin) * along);
        co_await WaitFrame();
        t += Time::Delta();
    } while (t < duration);
    // The last sample may fall short of the end, so the icon is put exactly on the target and left
    // there for a frame before the landing is reported.
    Place(*element, positions.target);
    co_await WaitFrame();

    // Reported before the closing clip, so a counter needn't wait for that clip.
    if (payload->dooberReachedTarget)
        payload->dooberReachedTarget(share);
    if (playEndAnim && element->AnimOut() && animator)
        co_await AnimatorExtensions::PlayClip(animator, element->AnimOut());
    pool.Pool(element);
}

Routine DooberPanel::Completion(std::shared_ptr<DooberPayload> payload, PooledList<RoutineHandle> icons) {
    for (const RoutineHandle& icon : *icons)
        co_await icon;
    const auto found = std::find(_activePayloads.begin(), _activePayloads.end(), payload);
    // A payload that is no longer listed was already cancelled and must not complete as well.
    if (found == _activePayloads.end())
        co_return;
    _activePayloads.erase(found);
    if (payload->dooberCompleted)
        payload->dooberCompleted();
}

// Pools are told apart by the address of the template's root node, so payloads with the same
// template share icons.
DooberPanel::Pool& DooberPanel::GetOrCreatePool(const Template& element) {
    const Node* key = &element.Root();
    for (auto& [each, pool] : _dooberPools)
        if (each == key)
            return *pool;
    Node* panel = &GetNode();
    auto pool = std::make_unique<Pool>(
        [element, panel]() -> DooberElement* {
            Node& copy = element.Instantiate(panel);
            // Each new icon draws under those already flying.
            copy.MakeFirstSibling();
            copy.SetActive(true);
            return &copy.Get<DooberElement>();
        },
        [](DooberElement* const& icon) { icon->GetNode().Destroy(); },
        [](DooberElement* const& icon) {
            // On return the icon is cleared and hidden, ready for another payload.
            icon->SetSprite(nullptr);
            icon->GetNode().SetActive(false);
        },
        [](DooberElement* const& icon) {
            // A reused icon goes below the flying ones, just as a new one does.
            icon->GetNode().MakeFirstSibling();
            icon->GetNode().SetActive(true);
        });
    // The pool lives on the heap, so the reference `Icon` keeps stays valid when this vector
    // grows.
    return *_dooberPools.emplace_back(key, std::move(pool)).second;
}

void DooberPanel::Place(DooberElement& element, Vec3 local) const {
    UiRect* rect = element.ElementRect();
    if (!rect || !_panelRect)
        return;
    // A rectangle is placed from its anchor point in the panel, which the panel's own units measure from
    // its pivot.
    const Rect panel = _panelRect->LocalRect();
    // The midpoint of the anchors, as a point in the panel. If the panel's minimum is (-500, -300)
    // and both anchors are 0, the anchor point is (-500, -300), and local (100, 50) becomes
    // position (600, 350).
    const Vec2 anchor = panel.min + panel.Size() * (rect->AnchorMin() + rect->AnchorMax()) * 0.5f;
    rect->SetPosition(Vec2(local) - anchor);
}

template class Registered<DooberPanel>;

} // namespace fortsack

#include "engine/ui/Ui.h"

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiVertexModifier.h"
#include "engine/ui/WorldText.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>

namespace fortsack {

namespace {

// A finger must move this many canvas units before it drags rather than presses.
constexpr float DragThreshold = 16;
// A draw that overflows an atlas grows it and paints again; from the first size to the largest takes two.
constexpr int MostPaintPasses = 3;

/// A graphic as the last layout found it, in drawing order.
struct Drawn {
    Ref<UiGraphic> graphic;
    Ref<UiRect> rect;
    float alpha = 1;
    Rect clip;
    bool blocks = true;
};

struct Laid {
    Ref<Canvas> canvas;
    std::vector<Drawn> drawn;
};

struct Finger {
    Ref<Component> press;
    Ref<Component> drag;
    float scale = 1;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
};

struct System {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<WorldText>> labels;
    std::vector<Laid> laid;
    std::map<int, Finger> fingers;
    Ref<TextField> focused;
    bool hooked = false;
};

// Never destroyed, so that canvases torn down at exit still find it.
System& TheSystem() {
    static Immortal<System> system;
    return *system;
}

// Joins the frame loop once anything of the UI exists: input before the updates, drawing when the frame's
// list is collected.
void Hook() {
    System& system = TheSystem();
    if (system.hooked)
        return;
    system.hooked = true;
    Engine::beforeUpdates.Add([] { Ui::HandleInput(); });
    Graphics::collecting.Add([](DrawList& list) {
        if (const Camera* camera = Camera::Main()) {
            const std::array<Plane, 6> frustum = camera->FrustumPlanes();
            Ui::DrawFrame(list.ui, list.world, camera->GetNode().Rotation(), &frustum);
        } else {
            Ui::Draw(list.ui);
        }
    });
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return {both.min, glm::max(both.min, both.max)};
}

} // namespace

/// Walks a canvas's tree once, placing rectangles and listing graphics in drawing order.
class UiTree {
public:
    struct Frame {
        glm::mat3 toCanvas{1};
        Rect rect;
        float alpha = 1;
        bool blocks = true;
        Rect clip;
    };

    UiTree(Canvas& canvas, Laid& out) : _canvas(canvas), _out(out) {}

    void Run() {
        Node& root = _canvas.GetNode();
        Frame frame;
        frame.rect = {Vec2(0), _canvas.Size()};
        frame.clip = {Vec2(0), View::Size()};
        if (UiRect* rect = root.Find<UiRect>()) {
            rect->_local = frame.rect;
            rect->_toCanvas = glm::mat3(1);
            rect->_canvas = &_canvas;
        }
        Visit(root, frame);
    }

private:
    static void Place(UiRect& rect, const Node& node, Frame& frame) {
        const Rect& parent = frame.rect;
        const Vec2 anchorMin = parent.min + rect._anchorMin * parent.Size();
        const Vec2 anchorMax = parent.min + rect._anchorMax * parent.Size();
        const Vec2 size = anchorMax - anchorMin + rect._size;
        const Vec2 pivot = anchorMin + (anchorMax - anchorMin) * rect._pivot + rect._position;
        rect._local = {-rect._pivot * size, (Vec2(1) - rect._pivot) * size};

        // The node's turn about z and its scale apply about the pivot.
        const glm::mat3 turn = glm::mat3_cast(node.LocalRotation());
        const Vec3 scale = node.LocalScale();
        glm::mat3 local(1);
        local[0] = glm::vec3(turn[0][0] * scale.x, turn[0][1] * scale.x, 0);
        local[1] = glm::vec3(turn[1][0] * scale.y, turn[1][1] * scale.y, 0);
        local[2] = glm::vec3(pivot, 1);
        rect._toCanvas = frame.toCanvas * local;

        frame.toCanvas = rect._toCanvas;
        frame.rect = rect._local;
    }

    void Visit(Node& node, Frame frame) {
        const bool isRoot = &node == &_canvas.GetNode();
        UiRect* rect = node.Find<UiRect>();
        if (rect && !isRoot) {
            Place(*rect, node, frame);
            rect->_canvas = &_canvas;
        }
        if (const CanvasGroup* group = node.Find<CanvasGroup>(); group && group->IsEnabled()) {
            frame.alpha *= Clamp01(group->alpha);
            frame.blocks = frame.blocks && group->blocksRaycasts;
        }
        if (const RectMask* mask = node.Find<RectMask>(); mask && mask->IsEnabled() && rect)
            frame.clip = Intersect(frame.clip, rect->PixelRect());

        for (const auto& component : node.Components()) {
            Component* each = component.get();
            if (auto* button = dynamic_cast<Button*>(each))
                button->RefreshLook();
            else if (auto* graphic = dynamic_cast<UiGraphic*>(each); graphic && graphic->IsLive() && rect)
                _out.drawn.push_back({graphic, rect, frame.alpha, frame.clip, frame.blocks});
        }

        // Fitted children take their sizes before anything places them.
        for (int i = 0; i < node.ChildCount(); ++i)
            if (Node* child = &node.Child(i); child->IsActive() && !child->Find<Canvas>())
                if (ContentSizeFitter* fitter = child->Find<ContentSizeFitter>(); fitter && fitter->IsLive())
                    Faults::Guard([&] { return "fitting " + child->Path(); },
                                  [&] {
                                      fitter->SetLayoutHorizontal();
                                      fitter->SetLayoutVertical();
                                  });

        if (const LayoutGroup* layout = node.Find<LayoutGroup>(); layout && layout->IsLive()) {
            std::vector<UiRect*> children;
            for (int i = 0; i < node.ChildCount(); ++i)
                if (Node& child = node.Child(i); child.IsActive() && !child.Find<Canvas>())
                    if (UiRect* childRect = child.Find<UiRect>())
                        children.push_back(childRect);
            Faults::Guard([&] { return "laying out " + node.Path(); },
                          [&] { layout->Arrange(frame.rect, children); });
        }

        for (int i = 0; i < node.ChildCount(); ++i) {
            Node& child = node.Child(i);
            // A canvas below a canvas is a root of its own.
            if (child.IsActive() && !child.Find<Canvas>())
                Visit(child, frame);
        }
    }

    Canvas& _canvas;
    Laid& _out;
};

namespace Ui {

namespace {

// The canvases in drawing order: by sort order, then in the order they were enabled.
std::vector<Canvas*> Ordered() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : TheSystem().canvases)
        if (Canvas* live = canvas; live && live->IsLive())
            canvases.push_back(live);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

bool Hits(const Drawn& drawn, Vec2 pixel) {
    const UiGraphic* graphic = drawn.graphic;
    const UiRect* rect = drawn.rect;
    if (!graphic || !rect || !graphic->IsLive() || !graphic->IsRaycastTarget() || !drawn.blocks ||
        !drawn.clip.Contains(pixel))
        return false;
    return rect->LocalRect().Contains(rect->PixelToLocal(pixel));
}

// The first component of type T at or above the node, up to its canvas, that is live.
template <class T>
Component* HandlerAbove(const Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components())
            if (dynamic_cast<T*>(component.get()) && component->IsLive())
                return component.get();
        if (node->Find<Canvas>())
            break;
    }
    return nullptr;
}

std::vector<UiGraphic*> HitTest(Vec2 pixel) {
    std::vector<UiGraphic*> hits;
    const std::vector<Laid>& laid = TheSystem().laid;
    for (auto canvas = laid.rbegin(); canvas != laid.rend(); ++canvas) {
        if (!canvas->canvas || !canvas->canvas->TakesInput())
            continue;
        for (auto drawn = canvas->drawn.rbegin(); drawn != canvas->drawn.rend(); ++drawn)
            if (Hits(*drawn, pixel))
                hits.push_back(drawn->graphic);
    }
    return hits;
}

PointerEvent EventOf(const Touch& touch, const Finger& finger) {
    return {touch.fingerId, touch.position, touch.delta, finger.pressPosition};
}

template <class T, class Call>
void Send(const Ref<Component>& target, const char* what, Call&& call) {
    // A handler that was hidden or switched off since the finger came down hears no more of it: a drag
    // on a screen that closes under the finger doesn't reach through to what is shown next.
    if (Component* component = target;
        component && component->IsEnabled() && component->GetNode().IsActiveInHierarchy())
        Faults::Guard(what, [&] { call(*dynamic_cast<T*>(component)); });
}

void Began(const Touch& touch) {
    System& system = TheSystem();
    const std::vector<UiGraphic*> hits = HitTest(touch.position);
    Finger finger;
    finger.pressPosition = finger.lastPosition = touch.position;
    if (!hits.empty()) {
        const Node& top = hits.front()->GetNode();
        finger.press = HandlerAbove<PointerHandler>(&top);
        finger.drag = HandlerAbove<DragHandler>(&top);
        if (const UiRect* rect = hits.front()->GetNode().Find<UiRect>(); rect && rect->GetCanvas())
            finger.scale = rect->GetCanvas()->ScaleFactor();
    }
    // A touch anywhere but on the focused field lets go of it.
    if (TextField* focused = system.focused; focused && finger.press.Get() != focused)
        focused->Blur();
    Send<PointerHandler>(finger.press, "pressing",
                         [&](PointerHandler& h) { h.PointerDown(EventOf(touch, finger)); });
    system.fingers[touch.fingerId] = finger;
}

void Moved(const Touch& touch, Finger& finger) {
    if (finger.drag && !finger.dragging &&
        Length(touch.position - finger.pressPosition) > DragThreshold * finger.scale) {
        finger.dragging = true;
        // A press inside something dragged is no longer a press.
        if (finger.press.Get() != finger.drag.Get()) {
            Send<PointerHandler>(finger.press, "releasing",
                                 [&](PointerHandler& h) { h.PointerUp(EventOf(touch, finger)); });
            finger.press = nullptr;
        }
        Send<DragHandler>(finger.drag, "beginning a drag",
                          [&](DragHandler& h) { h.BeginDrag(EventOf(touch, finger)); });
    }
    if (finger.dragging && touch.position != finger.lastPosition)
        Send<DragHandler>(finger.drag, "dragging", [&](DragHandler& h) { h.Drag(EventOf(touch, finger)); });
    finger.lastPosition = touch.position;
}

void Ended(const Touch& touch, Finger& finger, bool canceled) {
    const PointerEvent event = EventOf(touch, finger);
    Send<PointerHandler>(finger.press, "releasing", [&](PointerHandler& h) { h.PointerUp(event); });
    if (!canceled && !finger.dragging && finger.press) {
        // A click needs the finger to come up over what it pressed, with nothing come between.
        const std::vector<UiGraphic*> hits = HitTest(touch.position);
        if (!hits.empty() && HandlerAbove<PointerHandler>(&hits.front()->GetNode()) == finger.press.Get())
            Send<PointerHandler>(finger.press, "clicking", [&](PointerHandler& h) { h.PointerClick(event); });
    }
    if (finger.dragging)
        Send<DragHandler>(finger.drag, "ending a drag", [&](DragHandler& h) { h.EndDrag(event); });
}

} // namespace

void Add(Canvas& canvas) {
    Hook();
    std::vector<Ref<Canvas>>& canvases = TheSystem().canvases;
    std::erase_if(canvases, [&](const Ref<Canvas>& each) { return !each || each.Get() == &canvas; });
    canvases.push_back(&canvas);
}

void Remove(Canvas& canvas) {
    std::erase_if(TheSystem().canvases,
                  [&](const Ref<Canvas>& each) { return !each || each.Get() == &canvas; });
}

void Add(WorldText& label) {
    Hook();
    std::vector<Ref<WorldText>>& labels = TheSystem().labels;
    std::erase_if(labels, [&](const Ref<WorldText>& each) { return !each || each.Get() == &label; });
    labels.push_back(&label);
}

void Remove(WorldText& label) {
    std::erase_if(TheSystem().labels,
                  [&](const Ref<WorldText>& each) { return !each || each.Get() == &label; });
}

void LayOut() {
    System& system = TheSystem();
    const std::vector<Canvas*> canvases = Ordered();
    // Laid out every frame and more: each canvas's list keeps its room from one lay-out to the next.
    system.laid.resize(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Laid& laid = system.laid[i];
        laid.canvas = canvases[i];
        laid.drawn.clear();
        UiTree(*canvases[i], laid).Run();
    }
}

std::vector<UiGraphic*> Raycast(Vec2 pixel) {
    LayOut();
    return HitTest(pixel);
}

bool IsOverUi(Vec2 pixel) {
    return !Raycast(pixel).empty();
}

namespace {

void MaintainAtlases() {
    if (Font::IsOpen())
        Font::Get().Maintain();
    SpriteAtlas::Get().Maintain();
}

// Whether something just painted found an atlas full that could have grown.
bool AtlasesOverflowed() {
    const SpriteAtlas& sprites = SpriteAtlas::Get();
    if (sprites.Overflowed() && sprites.CanGrow())
        return true;
    return Font::IsOpen() && Font::Get().Overflowed() && Font::Get().CanGrow();
}

// Paints into the geometries until no atlas overflowed while painting, growing them in between, so that the
// host never gets geometry that lacks a picture or a glyph that reached an atlas too late. Everything that
// uses the atlases in one frame paints together, since growing one makes all that came before it stale.
template <class Paint>
void PaintSettled(std::initializer_list<FlatGeometry*> geometries, Paint&& paint) {
    struct Sizes {
        std::size_t vertices, indices, batches;
    };
    std::vector<Sizes> sizes;
    for (const FlatGeometry* geometry : geometries)
        sizes.push_back({geometry->vertices.size(), geometry->indices.size(), geometry->batches.size()});
    for (int pass = 1;; ++pass) {
        paint();
        if (pass == MostPaintPasses || !AtlasesOverflowed())
            return;
        auto size = sizes.begin();
        for (FlatGeometry* geometry : geometries) {
            geometry->vertices.resize(size->vertices);
            geometry->indices.resize(size->indices);
            geometry->batches.resize(size->batches);
            ++size;
        }
        MaintainAtlases();
    }
}

// The live vertex modifiers beside a graphic, in component order.
std::vector<UiVertexModifier*> ModifiersOf(const Node& node) {
    std::vector<UiVertexModifier*> modifiers;
    for (const auto& component : node.Components())
        if (auto* modifier = dynamic_cast<UiVertexModifier*>(component.get());
            modifier && component->IsLive())
            modifiers.push_back(modifier);
    return modifiers;
}

// Paints a graphic; with modifiers beside it, in its rectangle's units first, and placed once they are done.
void PaintGraphic(UiGraphic& graphic, const UiRect& rect, UiPainter& painter, FlatGeometry& geometry) {
    const std::vector<UiVertexModifier*> modifiers = ModifiersOf(graphic.GetNode());
    if (modifiers.empty()) {
        graphic.Paint(painter);
        return;
    }
    const Mat4 placement = painter.placement;
    painter.placement = Mat4(1);
    const std::size_t first = geometry.vertices.size();
    graphic.Paint(painter);
    painter.placement = placement;
    const std::span<FlatVertex> written(geometry.vertices.data() + first, geometry.vertices.size() - first);
    for (UiVertexModifier* modifier : modifiers)
        modifier->ModifyVertices(written, rect);
    for (FlatVertex& vertex : written)
        vertex.position = Vec3(placement * Vec4(vertex.position, 1));
}

void PaintCanvases(FlatGeometry& ui) {
    UiPainter painter(ui);
    for (const Laid& laid : TheSystem().laid) {
        const float scale = laid.canvas ? laid.canvas->ScaleFactor() : 1;
        for (const Drawn& drawn : laid.drawn) {
            UiGraphic* graphic = drawn.graphic;
            const UiRect* rect = drawn.rect;
            if (!graphic || !rect || drawn.clip.Size().x <= 0 || drawn.clip.Size().y <= 0)
                continue;
            const glm::mat3& m = rect->ToCanvas();
            painter.placement = Mat4(1);
            painter.placement[0] = Vec4(m[0].x * scale, m[0].y * scale, 0, 0);
            painter.placement[1] = Vec4(m[1].x * scale, m[1].y * scale, 0, 0);
            painter.placement[3] = Vec4(m[2].x * scale, m[2].y * scale, 0, 1);
            painter.pixelsPerUnit = scale * std::max(Length(Vec2(m[0])), Length(Vec2(m[1])));
            painter.alpha = drawn.alpha;
            painter.SetClip(drawn.clip);
            Faults::Guard([&] { return "drawing " + graphic->GetNode().Path(); },
                          [&] { PaintGraphic(*graphic, *rect, painter, ui); });
        }
    }
}

void PaintLabels(FlatGeometry& world, const Quat& cameraRotation, const std::array<Plane, 6>* frustum) {
    UiPainter painter(world);
    // Labels at the size of a gate's number look sharp with sprites at this many pixels an em.
    painter.pixelsPerUnit = 128;
    for (const Ref<WorldText>& label : TheSystem().labels)
        if (WorldText* live = label; live && live->IsLive())
            Faults::Guard([&] { return "drawing " + live->GetNode().Path(); },
                          [&] { live->Paint(painter, cameraRotation, frustum); });
}

} // namespace

void Draw(FlatGeometry& ui) {
    MaintainAtlases();
    LayOut();
    PaintSettled({&ui}, [&] { PaintCanvases(ui); });
}

void DrawWorld(FlatGeometry& world, const Quat& cameraRotation, const std::array<Plane, 6>* frustum) {
    PaintLabels(world, cameraRotation, frustum);
}

void DrawFrame(FlatGeometry& ui, FlatGeometry& world, const Quat& cameraRotation,
               const std::array<Plane, 6>* frustum) {
    MaintainAtlases();
    LayOut();
    PaintSettled({&ui, &world}, [&] {
        PaintCanvases(ui);
        PaintLabels(world, cameraRotation, frustum);
    });
}

void HandleInput() {
    System& system = TheSystem();
    const std::span<const Touch> touches = Input::Touches();
    if (!touches.empty())
        LayOut();
    for (const Touch& touch : touches) {
        const auto found = system.fingers.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // A finger that began again without ending first is a lost touch; end it without a click.
            if (found != system.fingers.end()) {
                Ended(touch, found->second, true);
                system.fingers.erase(found);
            }
            Began(touch);
            continue;
        }
        if (found == system.fingers.end())
            continue;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
            Moved(touch, found->second);
        } else {
            Moved(touch, found->second);
            Ended(touch, found->second, touch.phase == TouchPhase::Canceled);
            system.fingers.erase(touch.fingerId);
        }
    }
    if (TextField* field = system.focused; field && !Input::TypedText().empty())
        Faults::Guard("typing", [&] { field->Type(Input::TypedText()); });
}

std::vector<Button*> VisibleButtons() {
    std::vector<Button*> buttons;
    for (const Laid& laid : TheSystem().laid)
        for (const Drawn& drawn : laid.drawn)
            if (const UiGraphic* graphic = drawn.graphic; graphic && drawn.alpha > 0)
                if (Button* button = graphic->GetNode().Find<Button>();
                    button && button->IsLive() &&
                    std::find(buttons.begin(), buttons.end(), button) == buttons.end())
                    buttons.push_back(button);
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Laid& laid : TheSystem().laid)
        for (const Drawn& drawn : laid.drawn)
            if (const auto* text = dynamic_cast<const Text*>(drawn.graphic.Get());
                text && drawn.alpha > 0 && !text->GetText().empty())
                texts.push_back(text->GetText());
    for (const Ref<WorldText>& label : TheSystem().labels)
        if (const WorldText* live = label; live && live->IsLive() && !live->GetText().empty())
            texts.push_back(live->GetText());
    return texts;
}

TextField* Focused() {
    return TheSystem().focused.Get();
}

void SetFocused(TextField* field) {
    TheSystem().focused = field;
}

} // namespace Ui
} // namespace fortsack

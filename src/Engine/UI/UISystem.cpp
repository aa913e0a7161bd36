/*
 * Runs the canvases through layout, drawing and touch, driven by application phases and graphics
 * events that the constructor subscribes to. Drawing, hit tests and visibility queries share one
 * walk: canvases in sort order, each object before its children, with a UIContext gathering tint,
 * clip and reach on the way down. Since that order is back to front, painters simply draw over
 * what came before, and a hit test keeps the last match. A touch belongs to one control at a time,
 * held in `_pressed`, while `_scroller` may wait to take it over; HandTo is where both change
 * hands.
 */
#include "Engine/UI/UISystem.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Private/Elements.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIPainter.h"

namespace Engine
{

namespace
{

/// How far a finger moves, in reference pixels, before a press becomes a scroll.
constexpr float DragThreshold = 24;
// Painting and the visibility queries skip what is fainter than this. HitTest does not look at the
// tint, so fading a group does not by itself let touches through.
constexpr float FaintestAlpha = 0.004f;

// Components that are disabled or of another type are passed over, so one object may give several
// visits or none.
template <class T, class Visitor>
void ForEachEnabled(const GameObject& object, const Visitor& visit)
{
    for (const auto& component : object.Components())
    {
        if (auto* match = component->IsActiveAndEnabled() ? ElementAs<T>(*component) : nullptr)
            visit(*match);
    }
}

/// Visits the active objects of one canvas from back to front.
template <class Visitor>
void WalkCanvas(GameObject& object, UIContext context, const Visitor& visit)
{
    // The context is a copy, so an element influences its own object and those below, but not its
    // siblings. The rectangle must be set first, because RectMask reads it in Influence.
    context.rect = LocalRectOf(object);
    ForEachEnabled<UIElement>(object, [&](const UIElement& element) { element.Influence(context); });
    visit(object, context);
    for (const auto& child : object.Children())
    {
        // A child with a Canvas of its own is left out here and walked from its own root with a
        // fresh context, so it inherits neither tint nor clip.
        if (child->IsActiveInHierarchy() && FindExactly<Canvas>(*child) == nullptr)
            WalkCanvas(*child, context, visit);
    }
}

/// What is on the screen of an object's rectangle, in viewport fractions.
Rect ShownPart(const Canvas& canvas, const GameObject& object, const UIContext& context)
{
    const Rect viewport{{0, 0}, {1, 1}};
    if (canvas.Space() == CanvasSpace::Screen)
    {
        const Rect bounds =
            WorldBounds(object.GetTransform(), context.rect).Intersection(context.clip.value_or(Canvas::ScreenArea()));
        return viewport.Intersection({Canvas::CanvasToViewport(bounds.min), Canvas::CanvasToViewport(bounds.max)});
    }

    const Camera* camera = canvas.WorldCamera();
    if (camera == nullptr)
        return {};
    const auto project = [&](Vector2 local)
    { return Vector2(camera->WorldToViewportPoint(object.GetTransform().TransformPoint({local, 0}))); };
    // Projection can swap the corners, for instance when the canvas is seen from behind, so the
    // smaller and larger coordinates are sorted out again below.
    const Vector2 first = project(context.rect.min);
    const Vector2 second = project(context.rect.max);
    return viewport.Intersection({glm::min(first, second), glm::max(first, second)});
}

/// `toOutput` and `pixelsPerUnit` are those of the world space that the object is in.
void PaintObject(const GameObject& object, const UIContext& context, DrawList& list, const Matrix4& toOutput,
                 float pixelsPerUnit)
{
    ForEachEnabled<Graphic>(object,
                            [&](const Graphic& graphic)
                            {
                                Transform::Pose pose = object.GetTransform().DrawnPose();
                                // Taken before `drawnScale` is applied, so the painter's pixels
                                // per unit do not change with it.
                                const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
                                if (context.tint.a * graphic.GetColor().a < FaintestAlpha || scale == 0)
                                    return;
                                // Only this copy of the pose is moved and scaled; the transform
                                // that HitTest reads stays as it is.
                                pose.position = pose.position * context.drawnScale + context.drawnOffset;
                                pose.scale *= context.drawnScale;
                                UIPainter painter(list, toOutput * pose.ToMatrix(), pixelsPerUnit * scale,
                                                  context.tint);
                                graphic.Paint(painter, context.rect);
                            });
}

/// The nearest control on or above an object that passes a test.
template <class Test>
Control* ControlAbove(const GameObject* object, const Test& test)
{
    // The first match on an object is kept, and the climb ends at the first object that has one.
    // Backdrops are never returned.
    Control* found = nullptr;
    for (; object != nullptr && found == nullptr; object = object->Parent())
    {
        ForEachEnabled<Control>(
            *object, [&](Control& control)
            { found = found == nullptr && !control.IsBackdrop() && test(control) ? &control : found; });
    }
    return found;
}

Control* ControlAbove(const GameObject* object)
{
    return ControlAbove(object, [](const Control&) { return true; });
}

// An object counts as within itself; null is within nothing.
bool IsWithin(const GameObject* object, const GameObject& ancestor)
{
    while (object != nullptr && object != &ancestor)
        object = object->Parent();
    return object != nullptr;
}

/// A world canvas whose origin is more than half a screen beyond the edge is neither laid out nor drawn.
bool IsFarOutOfView(const Canvas& canvas)
{
    const Camera* camera = canvas.Space() == CanvasSpace::World ? canvas.WorldCamera() : nullptr;
    if (camera == nullptr)
        return false;
    const Vector3 point = camera->WorldToViewportPoint(canvas.GetTransform().Position());
    // The middle of the view is 0.5, so an origin at x = 1.4 is still in (0.9 away) and one at 1.6
    // is out (1.1 away).
    return std::abs(point.x - 0.5f) > 1 || std::abs(point.y - 0.5f) > 1;
}

} // namespace

UISystem::UISystem()
{
    Application& application = Application::Current();
    application.On(Phase::UIEvents).Subscribe(this, [this] { Guarded(_pressed.Get(), [this] { HandlePointer(); }); });
    application.On(Phase::UILayout).Subscribe(this, &UISystem::Layout);
    GetSystem<Graphics>().OnDrawWorldUI.Subscribe(this, &UISystem::DrawWorld);
    GetSystem<Graphics>().OnDrawOverlay.Subscribe(this, &UISystem::DrawOverlay);
}

// The result may be an object that is not interactable, since such an object still stops the
// touch.
GameObject* UISystem::Raycast(Vector2 screenPoint)
{
    return HitTest(Canvas::ScreenToCanvas(screenPoint)).object;
}

template <class Visitor>
void UISystem::ForEachVisible(const Visitor& visit)
{
    for (const Canvas* canvas : SortedCanvases())
    {
        WalkCanvas(canvas->GetGameObject(), {},
                   [&](GameObject& object, const UIContext& context)
                   {
                       const Rect shown = ShownPart(*canvas, object, context);
                       if (context.tint.a >= FaintestAlpha && !shown.IsEmpty())
                           visit(object, shown);
                   });
    }
}

std::vector<Text*> UISystem::VisibleLabels()
{
    std::vector<Text*> labels;
    for (const GameObject* object : VisibleObjects())
    {
        ForEachEnabled<Text>(*object,
                             [&](Text& label)
                             {
                                 if (!label.GetText().empty() && label.GetColor().a >= FaintestAlpha)
                                     labels.push_back(&label);
                             });
    }
    return labels;
}

std::vector<GameObject*> UISystem::VisibleObjects()
{
    std::vector<GameObject*> objects;
    ForEachVisible([&](GameObject& object, const Rect&) { objects.push_back(&object); });
    return objects;
}

std::optional<Rect> UISystem::ViewportRect(const GameObject& object)
{
    std::optional<Rect> found;
    ForEachVisible([&](const GameObject& visible, const Rect& shown) { found = &visible == &object ? shown : found; });
    return found;
}

GameObject* UISystem::Covering(const GameObject& object, Vector2 screenPoint)
{
    GameObject* hit = Raycast(screenPoint);
    // A hit on the object itself or on something below it does not cover it.
    if (hit == nullptr || IsWithin(hit, object))
        return nullptr;
    // What matters is which control would get the touch: a hit on another part of the same control
    // covers nothing.
    if (const Control* control = ControlAbove(&object))
        return ControlAbove(hit) == control ? nullptr : hit;

    // With no control to take a touch from, only what is drawn in front of the object covers it.
    bool hitIsInFront = true;
    // The walk runs back to front, so whichever of the two comes last decides. Object then hit
    // gives false, then true; hit then object ends with false.
    ForEachVisible([&](const GameObject& visible, const Rect&)
                   { hitIsInFront = &visible == hit || (hitIsInFront && &visible != &object); });
    return hitIsInFront ? hit : nullptr;
}

void UISystem::Layout()
{
    _canvases.ForEach(
        [](Canvas& canvas)
        {
            // A canvas with a fixed layout is laid out once, until its `_isLaidOut` is cleared;
            // the exchange reads and sets the flag in one go. The others are laid out on each call
            // unless far out of view.
            if (canvas._fixedLayout ? !std::exchange(canvas._isLaidOut, true) : !IsFarOutOfView(canvas))
                Guarded(&canvas, [&] { ForceLayout(canvas.GetGameObject()); });
        });
}

// The span points into `_sorted`, which the next call refills, so a visitor must not start another
// walk, such as Raycast, while one is running.
std::span<Canvas* const> UISystem::SortedCanvases()
{
    _sorted.clear();
    // Inserting at the upper bound keeps canvases of equal order as they were listed: orders 0, 5,
    // 0 become 0, 0, 5 with the second 0 behind the first in the list.
    _canvases.ForEach(
        [this](Canvas& canvas)
        { _sorted.insert(std::ranges::upper_bound(_sorted, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas); });
    return _sorted;
}

void UISystem::DrawOverlay(DrawList& list)
{
    const Vector2 screen = GetSystem<Screen>().Size();
    // Canvas space has its origin in the middle of the screen. On a screen twice as wide as
    // ReferenceWidth, the point (10, 0) lands 20 pixels right of the middle.
    const float scale = screen.x / Canvas::ReferenceWidth;
    const Matrix4 toScreen = ComposeMatrix({screen * 0.5f, 0}, {}, {scale, scale, 0});
    const auto paint = [&](const GameObject& object, const UIContext& context)
    {
        std::optional<Rect> clip;
        if (context.clip)
        {
            // A rectangle may be drawn a little beyond its edges, as an outline is.
            constexpr float Margin = 40;
            const Rect bounds = WorldBounds(object.GetTransform(), context.rect);
            if (context.clip->Intersection({bounds.min - Margin, bounds.max + Margin}).IsEmpty())
                return;
            clip = {context.clip->min * scale + screen * 0.5f, context.clip->max * scale + screen * 0.5f};
        }
        // Set for each object even when there is no clip, or the clip of the object before would
        // still apply.
        list.SetClip(clip);
        PaintObject(object, context, list, toScreen, scale);
    };

    for (const Canvas* canvas : SortedCanvases())
    {
        if (canvas->Space() == CanvasSpace::Screen)
            WalkCanvas(canvas->GetGameObject(), {}, paint);
    }
    list.SetClip({});
}

void UISystem::DrawWorld(const Camera& camera, DrawList& list)
{
    // Without the depth test, the order of the walk alone decides what covers what. It is switched
    // back on at the end for whatever is drawn next.
    list.SetDepthTest(false);
    for (const Canvas* canvas : SortedCanvases())
    {
        if (canvas->Space() != CanvasSpace::World || canvas->WorldCamera() != &camera || IsFarOutOfView(*canvas))
            continue;
        // Measured once at the canvas origin and shared by all objects of the canvas.
        const float pixelsPerUnit = camera.PixelsPerUnit(canvas->GetTransform().Position());
        WalkCanvas(canvas->GetGameObject(), {}, [&](const GameObject& object, const UIContext& context)
                   { PaintObject(object, context, list, Matrix4(1), pixelsPerUnit); });
    }
    list.SetDepthTest(true);
}

UISystem::Hit UISystem::HitTest(Vector2 canvasPoint)
{
    Hit hit;
    const auto test = [&](GameObject& object, const UIContext& context)
    {
        const Transform& transform = object.GetTransform();
        const Vector2 point(transform.InverseTransformPoint({canvasPoint, 0}));
        // The clip is in canvas space and the rectangle in the object's own, hence the two points.
        // An object scaled to nothing has empty bounds and cannot be hit.
        if ((context.clip && !context.clip->Contains(canvasPoint)) || !context.rect.Contains(point) ||
            WorldBounds(transform, context.rect).IsEmpty())
            return;

        bool stops = false;
        ForEachEnabled<Control>(object,
                                [&](Control& control)
                                {
                                    stops = stops || !control.IsBackdrop();
                                    if (control.IsBackdrop() && context.interactable)
                                        hit.backdrop = &control;
                                });
        // A graphic that is a raycast target overrules the controls, so a touch passes through a
        // spot where it is not solid. With several such graphics the last one decides.
        ForEachEnabled<Graphic>(
            object, [&](const Graphic& graphic)
            { stops = graphic.IsRaycastTarget() ? graphic.IsSolidAt(context.rect, point) : stops; });
        // Objects further in front overwrite this, but the backdrop found so far is carried along.
        if (stops)
            hit = {&object, hit.backdrop, context.interactable};
    };

    for (const Canvas* canvas : SortedCanvases())
    {
        if (canvas->Space() == CanvasSpace::Screen)
            WalkCanvas(canvas->GetGameObject(), {}, test);
    }
    return hit;
}

void UISystem::HandlePointer()
{
    const Pointer& pointer = GetSystem<Pointer>();
    const Vector2 point = Canvas::ScreenToCanvas(pointer.Position());
    // Must come before the cases below: it clears `_pressed` and `_scroller`, so a canceled touch
    // or a disabled control gets no more drags and no click.
    if (pointer.WasCanceled() || (_pressed && !_pressed->IsActiveAndEnabled()))
        HandTo(nullptr, point);

    if (pointer.WentDown())
        Press(point);
    else if (pointer.IsHeld())
        Drag(point);
    else if (pointer.WentUp())
        Release(point);
}

void UISystem::Press(Vector2 point)
{
    const Hit hit = HitTest(point);
    _pressPosition = point;
    if (hit.object == nullptr || !hit.interactable)
    {
        // A backdrop gets the touch only when nothing at all was hit. An object out of reach
        // swallows it.
        HandTo(hit.object == nullptr ? hit.backdrop : nullptr, point);
        return;
    }

    Control* scroller = ControlAbove(hit.object, [](const Control& control) { return control.Scrolls(); });
    // A scroller that is still coasting takes the touch at once, ahead of any control under the
    // finger.
    HandTo(scroller != nullptr && scroller->IsCoasting() ? scroller : ControlAbove(hit.object), point);
    // Has to follow HandTo, which clears `_scroller`.
    if (_pressed != scroller)
        _scroller = scroller;
}

void UISystem::Drag(Vector2 point)
{
    // The scroller starts from where the press began, so it loses no movement: pressed at 0 and
    // now at 25, it gets a press at 0 and then a drag to 25. HandTo clears `_scroller`, so this
    // happens once per touch.
    if (_scroller && glm::distance(point, _pressPosition) > DragThreshold)
        HandTo(_scroller.Get(), _pressPosition);
    if (_pressed)
        _pressed->OnDrag({point});
}

void UISystem::Release(Vector2 point)
{
    // A flick may move and end within one frame, and is no click.
    if (GetSystem<Pointer>().Delta() != Vector2())
        Drag(point);

    // Copied because HandTo empties `_pressed`. The control hears OnPointerUp first, and
    // OnPointerClick only if the finger is still over it and it can be reached.
    const Ref<Control> pressed = _pressed;
    HandTo(nullptr, point);
    if (const Hit hit = HitTest(point); pressed && hit.interactable && pressed == ControlAbove(hit.object))
        pressed->OnPointerClick();
}

void UISystem::HandTo(Control* control, Vector2 point)
{
    _scroller = nullptr;
    // `_pressed` already holds the new control when the old one is told, so callbacks see the new
    // state.
    if (const Ref<Control> previous = std::exchange(_pressed, control))
        previous->OnPointerUp();
    if (control != nullptr)
        control->OnPointerDown({point});
}

} // namespace Engine

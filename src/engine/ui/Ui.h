#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace fortsack {

class Button;
class Canvas;
class TextField;
class UiGraphic;
class WorldText;
struct FlatGeometry;

/// The canvases as one system: it lays them out, hands touches to their elements at the start of each frame
/// (also while the time scale is 0) and writes their triangles for the host to draw.
namespace Ui {

/// Every element under a view pixel that catches touches, topmost first, as of a fresh layout. Elements
/// clipped away by a mask, in a group that doesn't block or on a canvas that takes no input are left out.
std::vector<UiGraphic*> Raycast(Vec2 pixel);
/// Whether a touch at that pixel would land on the UI rather than the world.
bool IsOverUi(Vec2 pixel);

/// Places every rectangle of every enabled canvas.
void LayOut();
/// Lays out and writes every canvas, lowest first, in view pixels. An atlas that fills up meanwhile grows
/// and the canvases are written again, so that nothing is missing from what the host gets.
void Draw(FlatGeometry& ui);
/// Writes every enabled world label, facing a camera turned by `cameraRotation`. With the planes of the
/// camera's view (normals inwards), labels wholly outside it are left out. Glyphs that find an atlas full
/// wait for the next draw.
void DrawWorld(FlatGeometry& world, const Quat& cameraRotation,
               const std::array<Plane, 6>* frustum = nullptr);
/// A frame's UI: the canvases and the world labels, written again together when an atlas grows.
void DrawFrame(FlatGeometry& ui, FlatGeometry& world, const Quat& cameraRotation,
               const std::array<Plane, 6>* frustum = nullptr);

/// The live buttons that the last layout drew something of, not hidden by a group's alpha, bottom first.
std::vector<Button*> VisibleButtons();
/// The canvas texts that the last layout drew, likewise, then the text of every live world label.
std::vector<std::string> VisibleTexts();

/// Takes this frame's touches and typed text. The frame loop calls it before the updates.
void HandleInput();

/// The field that takes typed text, if any.
TextField* Focused();
void SetFocused(TextField* field);

/// Called by canvases and labels as they are enabled and disabled.
void Add(Canvas& canvas);
void Remove(Canvas& canvas);
void Add(WorldText& label);
void Remove(WorldText& label);

} // namespace Ui
} // namespace fortsack

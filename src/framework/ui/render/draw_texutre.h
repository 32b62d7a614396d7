#pragma once

#include <span>

#include "engine/render/texture.h"
#include "framework/framework.h"

/// Draws shapes into a texture's pixels, counted from its bottom left corner. Between BenginDraw and EndDraw it draws
/// into a copy of the pixels, which is written back once; otherwise each call writes into the texture itself. Whatever
/// falls outside the picture is left out.
namespace Zanvo::DrawTexutre {

/// Opens a batch. The copy is kept from one batch to the next on the same texture, until Release.
void BenginDraw(Texture& texture);
/// Writes the copy into the texture and closes the batch.
void EndDraw(Texture& texture);
void Release();
bool BatchDraw();

void Clear(Texture& texture, Color color = Color::White());
/// Only the outline, `border` pixels wide.
void DrawRectangle(Texture& texture, int x, int y, int width, int height, Color color, int border);
void FillRectangle(Texture& texture, int x, int y, int width, int height, Color color);
/// A ring, `border` pixels wide inside `radius`.
void DrawCircle(Texture& texture, int x, int y, int radius, Color color, int border);
void FillCircle(Texture& texture, int x, int y, int radius, Color color);
/// Leaves out the last pixel. A `size` above 1 draws dots of that radius.
void DrawLine(Texture& texture, int x1, int y1, int x2, int y2, Color color, int size);
void DrawPoint(Texture& texture, int x, int y, Color color, int size);
/// The closed outline through three or more points.
void DrawPolygon(Texture& texture, Color color, std::span<const Vec2> points);
/// Draws the same outline as DrawPolygon, and is meant to: nothing in this drawing kit fills a polygon.
void FillPolygon(Texture& texture, Color color, std::span<const Vec2> points);
/// A smooth curve through the points, in straight pieces of `accuracy` (0.01 to 1) of the way between two of them.
void DrawCurve(Texture& texture, Color color, float accuracy, int size, std::span<const Vec2> vectors);
/// Meant to do nothing: there is no flood fill, and the texture is left as it is.
inline void Fill(Texture& /*texture*/, int /*x*/, int /*y*/, Color /*color*/) {}

/// The point of the curve that lies `factor` of the way from vectors[segment] to vectors[segment + 1].
Vec2 CaculateCurrentValue(std::span<const Vec2> vectors, int segment, float factor);
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Zanvo::DrawTexutre

/*
 * Draws shapes pixel by pixel, either straight into a texture or into a working copy held in one
 * Batch per engine. Drawing calls go through a Target, which looks at that Batch when it is built
 * and decides where Put writes and which size limits apply. BenginDraw fills the copy if it
 * belongs to another texture, and EndDraw writes it back in one go. Lines, polygons and curves all
 * end in Line, which sets its pixels through Dot.
 */
#include "framework/ui/render/draw_texutre.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/per_engine.h"

namespace Zanvo::DrawTexutre {
namespace {

/// The working copy of the last batch's texture, rows from the bottom up.
struct Batch {
    bool open = false;
    // The texture the copy was taken from. It outlives EndDraw, so a new batch on the same handle
    // carries on with the kept pixels and doesn't read the texture again. Release forgets it and
    // forces a fresh copy.
    Handle texture;
    int width = 0;
    int height = 0;
    std::vector<Pixel> targetColors;
};

Batch& Current() {
    return PerEngine<Batch>();
}

/// The working copy keeps each channel as 255ths, the fraction dropped: 0.5 is stored as 127.
Pixel Stored(Color color) {
    // The limit to 0..1 has to come before the cast, as a byte would wrap round on anything above
    // 255.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Truncate(Clamp01(value) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// Where a drawing call puts its pixels: the working copy while a batch is open, else the texture.
class Target {
public:
    explicit Target(Texture& texture) : texture(texture), batch(Current()) {
        // A batch can be open with no pixels, after Release in mid-batch or for an empty texture.
        // Put then writes to neither place.
        inBatch = batch.open && !batch.targetColors.empty();
        width = batch.open ? batch.width : texture.Width();
        height = batch.open ? batch.height : texture.Height();
    }

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    void Put(int x, int y, Color color) {
        if (!Contains(x, y)) {
            return;
        }
        if (inBatch) {
            // The cast comes before the multiplication so that the index is worked out in size_t.
            // In a copy 10 wide, (3, 2) is entry 23.
            batch.targetColors[static_cast<std::size_t>(y) * width + x] = Stored(color);
        } else if (!batch.open) {
            texture.SetPixel(x, y, color);
        }
    }

    void Disc(int x, int y, int radius, Color color) {
        for (int j = -radius; j <= radius; ++j) {
            for (int i = -radius; i <= radius; ++i) {
                // The comparison is strict, so the rim at exactly `radius` is left out: radius 2
                // paints the 3 by 3 block around the centre, and radius 1 the centre alone.
                if (i * i + j * j < radius * radius) {
                    Put(x + i, y + j, color);
                }
            }
        }
    }

    void Dot(int x, int y, Color color, int size) {
        // A size of 0 or less paints nothing, as no offset passes the test in Disc.
        if (size == 1) {
            Put(x, y, color);
        } else {
            Disc(x, y, size, color);
        }
    }

    int width = 0;
    int height = 0;

private:
    Texture& texture;
    Batch& batch;
    bool inBatch = false;
};

struct Box {
    int x, y, width, height;
};

Box Clamped(const Target& target, Box box) {
    // The corner has to be limited first, because the room left for width and height is measured
    // from it. On a picture 100 wide, x 90 and width 20 become 90 and 10.
    box.x = std::clamp(box.x, 0, target.width);
    box.y = std::clamp(box.y, 0, target.height);
    box.width = std::clamp(box.width, 0, target.width - box.x);
    box.height = std::clamp(box.height, 0, target.height - box.y);
    return box;
}

/// One pixel for each step along the longer axis, from the lower end up to, not including, the other. Each lies on the
/// true line there, its fraction dropped.
void Line(Target& target, int x1, int y1, int x2, int y2, Color color, int size) {
    // An end may lie at the width or height itself, one past the last pixel. The loop stops before
    // the far end, and Put drops what still falls outside.
    x1 = std::clamp(x1, 0, target.width);
    x2 = std::clamp(x2, 0, target.width);
    y1 = std::clamp(y1, 0, target.height);
    y2 = std::clamp(y2, 0, target.height);
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    // Swapping the axes lets one loop serve both cases, always stepping along the longer one. Dot
    // gets them swapped back below.
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    // The loop only counts upwards, so the lower end has to come first.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // If both ends coincide this divides zero by zero, but the loop then never runs and the slope
    // goes unused.
    const float slope = static_cast<float>(y2 - y1) / static_cast<float>(x2 - x1);
    for (int k = 0; x1 + k < x2; ++k) {
        // From (0, 0) to (4, 2) the slope is 0.5, which gives (0, 0), (1, 0), (2, 1) and (3, 1).
        const int across = Truncate(slope * static_cast<float>(k) + static_cast<float>(y1));
        if (steep) {
            target.Dot(across, x1 + k, color, size);
        } else {
            target.Dot(x1 + k, across, color, size);
        }
    }
}

void Outline(Target& target, Color color, std::span<const Vec2> points) {
    if (points.size() < 3) {
        return;
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        // The remainder leads the last point back to the first and closes the shape.
        const Vec2 to = points[(index + 1) % points.size()];
        Line(target, Truncate(from.x), Truncate(from.y), Truncate(to.x), Truncate(to.y), color, 1);
    }
}

}  // namespace

void BenginDraw(Texture& texture) {
    Batch& batch = Current();
    // A second call leaves the open batch and its pixels as they are.
    if (batch.open) {
        Log::Error("Batch draw not end");
        return;
    }
    if (batch.texture != texture.GetHandle()) {
        batch.texture = texture.GetHandle();
        batch.width = texture.Width();
        batch.height = texture.Height();
        batch.targetColors.resize(texture.Pixels().pixels.size());
        for (int y = 0; y < batch.height; ++y) {
            // The texture's bitmap starts with the top row and the copy with the bottom one, so
            // rows are mirrored here and again in EndDraw. With height 4, row 0 of the copy is row
            // 3 of the bitmap.
            const auto row =
                texture.Pixels().pixels.begin() + static_cast<std::ptrdiff_t>(batch.height - 1 - y) * batch.width;
            std::copy_n(row, batch.width, batch.targetColors.begin() + static_cast<std::ptrdiff_t>(y) * batch.width);
        }
    }
    batch.open = true;
}

void EndDraw(Texture& texture) {
    Batch& batch = Current();
    batch.open = false;
    // Nothing to write back after Release or for an empty texture. The batch is closed by then in
    // either case.
    if (batch.targetColors.empty()) {
        return;
    }
    Bitmap pixels(batch.width, batch.height);
    for (int y = 0; y < batch.height; ++y) {
        const auto row = batch.targetColors.begin() + static_cast<std::ptrdiff_t>(y) * batch.width;
        std::copy_n(row, batch.width,
                    pixels.pixels.begin() + static_cast<std::ptrdiff_t>(batch.height - 1 - y) * batch.width);
    }
    texture.SetPixels(std::move(pixels));
}

void Release() {
    Batch& batch = Current();
    // Frees the copy but carries the open flag over, so a batch in progress still has to be ended.
    // Its size is 0 from here on, and drawing has no effect until then.
    batch = Batch{.open = batch.open};
}

bool BatchDraw() {
    return Current().open;
}

void Clear(Texture& texture, Color color) {
    // Needed only for the size, which is the batch's while one is open.
    Target target(texture);
    FillRectangle(texture, 0, 0, target.width, target.height, color);
}

void DrawRectangle(Texture& texture, int x, int y, int width, int height, Color color, int border) {
    if (border <= 0) {
        return;
    }
    Target target(texture);
    const Box box = Clamped(target, {x, y, width, height});
    for (int j = 0; j < box.height; ++j) {
        for (int i = 0; i < box.width; ++i) {
            // In a 5 by 5 box with border 1, the 3 by 3 middle counts as inside and 16 pixels are
            // painted. A border of half the box or more leaves no inside and fills it.
            const bool inside = i >= border && j >= border && i < box.width - border && j < box.height - border;
            if (!inside) {
                target.Put(box.x + i, box.y + j, color);
            }
        }
    }
}

void FillRectangle(Texture& texture, int x, int y, int width, int height, Color color) {
    Target target(texture);
    const Box box = Clamped(target, {x, y, width, height});
    for (int j = 0; j < box.height; ++j) {
        for (int i = 0; i < box.width; ++i) {
            target.Put(box.x + i, box.y + j, color);
        }
    }
}

void DrawCircle(Texture& texture, int x, int y, int radius, Color color, int border) {
    if (radius <= 0 || border <= 0) {
        return;
    }
    Target target(texture);
    // Squared distances avoid a root. Radius 5 with border 2 paints where the squared distance is
    // 9 to 24.
    const int inner = (radius - border) * (radius - border);
    for (int j = -radius; j <= radius; ++j) {
        for (int i = -radius; i <= radius; ++i) {
            const int distance = i * i + j * j;
            if (distance >= inner && distance < radius * radius) {
                target.Put(x + i, y + j, color);
            }
        }
    }
}

void FillCircle(Texture& texture, int x, int y, int radius, Color color) {
    if (radius > 0) {
        Target(texture).Disc(x, y, radius, color);
    }
}

void DrawLine(Texture& texture, int x1, int y1, int x2, int y2, Color color, int size) {
    Target target(texture);
    Line(target, x1, y1, x2, y2, color, size);
}

void DrawPoint(Texture& texture, int x, int y, Color color, int size) {
    Target target(texture);
    // The centre decides: a dot centred outside the picture is dropped whole, even if its edge
    // would reach in.
    if (size > 0 && target.Contains(x, y)) {
        target.Dot(x, y, color, size);
    }
}

void DrawPolygon(Texture& texture, Color color, std::span<const Vec2> points) {
    Target target(texture);
    Outline(target, color, points);
}

void FillPolygon(Texture& texture, Color color, std::span<const Vec2> points) {
    DrawPolygon(texture, color, points);
}

void DrawCurve(Texture& texture, Color color, float accuracy, int size, std::span<const Vec2> vectors) {
    // The lower limit also keeps the inner loop finite, since a step of 0 would never move
    // `factor`.
    accuracy = std::clamp(accuracy, 0.01f, 1.0f);
    Target target(texture);
    for (int segment = 0; segment + 1 < static_cast<int>(vectors.size()); ++segment) {
        for (float factor = 0; factor <= 1;) {
            const Vec2 from = CaculateCurrentValue(vectors, segment, factor);
            factor += accuracy;
            // The cap ends the last piece on the point itself: with 0.3 the pieces start at 0,
            // 0.3, 0.6 and 0.9, and the last would otherwise run to 1.2. If `factor` lands on
            // exactly 1, one more piece follows with both ends equal, and Line draws nothing for
            // it.
            const Vec2 to = CaculateCurrentValue(vectors, segment, std::min(factor, 1.0f));
            Line(target, Truncate(from.x), Truncate(from.y), Truncate(to.x), Truncate(to.y), color, size);
        }
    }
}

// `vectors` must hold at least one point and `segment` must not be negative. A segment past the
// last one gives the final point.
Vec2 CaculateCurrentValue(std::span<const Vec2> vectors, int segment, float factor) {
    const int count = static_cast<int>(vectors.size());
    if (segment > count - 2) {
        return vectors.back();
    }
    const Vec2 p1 = vectors[segment];
    const Vec2 p2 = vectors[segment + 1];
    // The curve needs a neighbour on both sides. At either end it is made by mirroring: first
    // points 10 and 14 give 6 before them, last points 10 and 14 give 18 after them.
    const Vec2 p0 = segment == 0 ? 2.0f * vectors[0] - vectors[1] : vectors[segment - 1];
    const Vec2 p3 = segment + 2 < count ? vectors[segment + 2] : 2.0f * p2 - p1;
    return Vec2(CatmullRom(Vec3(p0, 0), Vec3(p1, 0), Vec3(p2, 0), Vec3(p3, 0), factor));
}

// A cubic that is p1 at t = 0 and p2 at t = 1. Its slope at p1 is half the way from p0 to p2,
// which the piece before also has at its end, so pieces join without a kink. For 6, 10, 14 and 18,
// `b` and `c` are 0 and the result is the straight 10 + 4t.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 a = 0.5f * (p2 - p0);
    const Vec3 b = 3.0f * (p2 - p1) - 0.5f * (p3 - p1) - (p2 - p0);
    const Vec3 c = -2.0f * (p2 - p1) + 0.5f * (p3 - p1) + 0.5f * (p2 - p0);
    return p1 + a * t + b * t * t + c * t * t * t;
}

}  // namespace Zanvo::DrawTexutre

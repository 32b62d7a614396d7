#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// All that the engine asks of OpenGL. Internal to the engine; needs a current context.
namespace engine {

/// Pixels on the graphics card, with premultiplied alpha, the top row first.
class GpuTexture {
public:
    explicit GpuTexture(glm::ivec2 size);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    void Upload(glm::ivec2 corner, Bitmap bitmap);
    std::size_t Bytes() const { return sizeof(Pixel) * size.x * size.y; }

    const glm::ivec2 size;

private:
    friend class Gpu;

    unsigned id = 0;
};

struct GpuVertex {
    /// In pixels of the viewport, from its bottom left corner.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; an alpha of 0 adds light.
    Pixel color;
    std::uint16_t textureSlot;
    std::uint16_t grey;
};

/// The one sprite batcher. It keeps several textures bound at once, so most screens are a single draw call.
class Gpu {
public:
    /// Makes a context without a window, unless one is current already.
    Gpu();
    ~Gpu();

    /// Directs drawing into part of a texture, or of the window when there is none.
    void SetTarget(GpuTexture* texture, glm::ivec2 corner, glm::ivec2 size);
    /// Fills the viewport.
    void Clear(Color color);
    /// Queues a convex polygon. It fills in the vertices' texture slots itself.
    void Add(const GpuTexture& texture, std::span<const GpuVertex> polygon);
    void Flush();
    /// What was drawn into the texture, with straight alpha.
    Bitmap Read(GpuTexture& texture);

    int drawCalls = 0;

private:
    static constexpr std::size_t kTextureSlots = 4;

    std::uint16_t SlotFor(const GpuTexture& texture);

    unsigned program = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    unsigned framebuffer = 0;
    std::vector<unsigned> boundTextures;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine

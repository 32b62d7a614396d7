/*
 * Draws textured polygons with OpenGL ES 3 in as few draw calls as it can. Polygons pile up in
 * memory together with the textures they use, and a flush sends them off in one call. A change of
 * target, a clear or a texture that finds no free slot forces a flush, which keeps the drawing
 * order. Colours are premultiplied on upload and turned back on reading, and blending relies on
 * that.
 */
#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

// `toClip` holds a scale in xy and an offset in zw, set with the target. `options` is flat because
// a slot number must not be interpolated across a triangle.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 toClip;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 slotAndGrey;
out vec2 uv;
out vec4 tint;
flat out vec2 options;
void main() {
    gl_Position = vec4(positionAndUv.xy * toClip.xy + toClip.zw, 0, 1);
    uv = positionAndUv.zw;
    tint = color;
    options = slotAndGrey;
})";

// The branches are there because GLSL ES 3.00 lets a sampler array be indexed only by a constant
// expression. textureLod names the level itself, since automatic derivatives are undefined inside
// such branches. The second option mixes towards grey, where 0 keeps the colour and 1 removes it;
// the weights add up to 1, so white stays white.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D pages[4];
in vec2 uv;
in vec4 tint;
flat in vec2 options;
out vec4 result;
void main() {
    vec4 texel;
    if (options.x < 0.5) texel = textureLod(pages[0], uv, 0.0);
    else if (options.x < 1.5) texel = textureLod(pages[1], uv, 0.0);
    else if (options.x < 2.5) texel = textureLod(pages[2], uv, 0.0);
    else texel = textureLod(pages[3], uv, 0.0);
    result = texel * tint;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), options.y);
})";

// Compile errors are not checked one by one: a shader that failed to compile makes the link fail,
// and that throws with the program's log.
GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader; it lives on for as long as the program has it attached.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refused the shaders: {}", reason.data()));
    }
    return program;
}

// The offset refers to whatever buffer is bound to GL_ARRAY_BUFFER at the time, so that must be
// bound first. Bytes are normalized, so 255 reaches the shader as 1.0, while a short keeps its
// value and slot 2 arrives as 2.0.
void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole store, so the driver can supply fresh memory instead of waiting for
// draws that still read the old one.
template <class Item>
void Stream(GLenum target, GLuint buffer, const std::vector<Item>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STREAM_DRAW);
}

// Undoes premultiplication: 64 at alpha 128 becomes 127. The cap holds a channel that exceeds its
// alpha, and zero alpha is answered before anything is divided by it.
Pixel Straightened(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return pixel.a == 0 ? Pixel{} : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

GpuTexture::GpuTexture(glm::ivec2 size) : size(size) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id);
}

// The bitmap is taken by value, so premultiplying it leaves the caller's picture with straight
// alpha.
void GpuTexture::Upload(glm::ivec2 corner, Bitmap bitmap) {
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), &Pixel::Premultiplied);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

Gpu::Gpu() {
    if (!SDL_GL_GetCurrentContext()) {
        // It stays for the rest of the process, and serves every engine that runs in it.
        static const Window hidden({.size = glm::ivec2(16), .headless = true});
    }
    program = BuildProgram();
    glUseProgram(program);
    // Each sampler reads the unit of the same number, which lets a texture's slot serve as both.
    const std::array<GLint, kTextureSlots> units{0, 1, 2, 3};
    glUniform1iv(glGetUniformLocation(program, "pages"), units.size(), units.data());

    glGenFramebuffers(1, &framebuffer);
    glGenBuffers(buffers.size(), buffers.data());
    glGenVertexArrays(1, &vertexArray);
    // The vertex array records the attributes set below and the buffer behind them, so it has to
    // be bound first. It stays bound, and a flush needs only to refill the buffers.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    DescribeAttribute(2, 2, GL_UNSIGNED_SHORT, offsetof(GpuVertex, textureSlot));

    glEnable(GL_BLEND);
    // The source is added whole because its colour already contains its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(buffers.size(), buffers.data());
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteProgram(program);
}

// Polygons still waiting belong to the old target, hence the flush before anything changes. The
// scissor box is only stored here; it takes effect in Clear.
void Gpu::SetTarget(GpuTexture* texture, glm::ivec2 corner, glm::ivec2 size) {
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer : 0);
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
    }
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // A texture's first row is its top one; the window's is its bottom one.
    const float up = texture ? -1 : 1;
    // Maps 0 to size onto clip space. For a texture 100 high, y is scaled by -0.02 and moved by 1,
    // so 0 lands at 1 and 100 at -1; for the window, 0 lands at -1.
    glUniform4f(glGetUniformLocation(program, "toClip"), 2 / static_cast<float>(size.x),
                2 * up / static_cast<float>(size.y), -1, -up);
}

void Gpu::Clear(Color color) {
    Flush();
    // glClear ignores the viewport, so the scissor test confines it to the target's area.
    glEnable(GL_SCISSOR_TEST);
    // Premultiplied by hand, like everything else in the target.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Gives the texture's place in the current batch. When all slots are taken, the flush empties the
// list and the new texture gets slot 0.
std::uint16_t Gpu::SlotFor(const GpuTexture& texture) {
    const auto found = std::ranges::find(boundTextures, texture.id);
    if (found != boundTextures.end()) {
        return static_cast<std::uint16_t>(found - boundTextures.begin());
    }
    if (boundTextures.size() == kTextureSlots) {
        Flush();
    }
    boundTextures.push_back(texture.id);
    return static_cast<std::uint16_t>(boundTextures.size() - 1);
}

void Gpu::Add(const GpuTexture& texture, std::span<const GpuVertex> polygon) {
    // Has to come first: finding a slot may flush and empty `vertices`, which would leave an
    // earlier count wrong.
    const std::uint16_t slot = SlotFor(texture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const GpuVertex& vertex : polygon) {
        vertices.emplace_back(vertex).textureSlot = slot;
    }
    // A fan around the first corner: four corners starting at vertex 8 give 8, 9, 10 and 8, 10,
    // 11. Fewer than three corners give no triangle.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner) {
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Gpu::Flush() {
    if (!indices.empty()) {
        // Every unit is set, so that none still holds the texture being drawn into.
        for (std::size_t slot = 0; slot < kTextureSlots; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            // Slots beyond the last texture repeat it: two textures fill the units as 0, 1, 1, 1.
            // The list cannot be empty here, as each polygon is given a slot before its indices
            // are added.
            glBindTexture(GL_TEXTURE_2D, boundTextures[std::min(slot, boundTextures.size() - 1)]);
        }
        Stream(GL_ARRAY_BUFFER, buffers[0], vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, buffers[1], indices);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }
    boundTextures.clear();
    vertices.clear();
    indices.clear();
}

// Setting the target flushes, so the picture includes everything added so far. The texture is
// still the target afterwards, so a caller that goes on drawing elsewhere must set its own again.
Bitmap Gpu::Read(GpuTexture& texture) {
    SetTarget(&texture, {0, 0}, texture.size);
    Bitmap bitmap(texture.size.x, texture.size.y);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straightened);
    return bitmap;
}

}  // namespace engine

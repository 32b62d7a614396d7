#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Finds renderers and draws them back to front. Internal to the engine.
class DrawOrder {
public:
    void DrawScene(Painter& painter);
    void DrawGroup(const SceneObject& group, Painter& painter);

private:
    struct Entry {
        Sorting sorting;
        float nearness;
        std::size_t sequence;
        Renderer* renderer;

        auto operator<=>(const Entry&) const = default;
    };

    void Collect(const SceneObject& object, const Painter& painter, bool isOpenGroup);
    void DrawCollected(std::size_t first, Painter& painter);

    /// The scene's entries, followed by those of the groups being drawn.
    std::vector<Entry> entries;
};

}  // namespace engine

#pragma once

#include "engine/scene/scene_object.h"

namespace engine::ui {

/// Tells a reel what it shows.
class ReelSource {
public:
    virtual int CellCount() const = 0;
    /// The distance from one cell to the next.
    virtual float CellSize() const = 0;
    virtual Ref<SceneObject> CellTemplate() const = 0;
    /// The cell may have shown another index before.
    virtual void FillCell(SceneObject& cell, int index) = 0;

protected:
    ~ReelSource() = default;
};

/// A column of cells that code turns past a window, as in a slot machine. It keeps only the cells in view, and the
/// last is followed by the first. Left alone between two cells, it settles on the nearest, in real time.
class ReelView : public Component {
public:
    static void Describe(Type<ReelView>& type);

    void SetSource(Ref<ReelSource> value);
    /// Asks the source for everything again.
    void ReloadData();

    /// At 1 the first cell is in the middle, at 0 the last. It may pass either.
    float NormalizedPosition() const { return position; }
    void SetNormalizedPosition(float value);
    /// The cell nearest to the middle.
    int CurrentIndex() const;

    bool snapping = true;
    /// With the index of the cell that it came to rest on.
    ActionEvent<int> onSnapped;

private:
    struct Cell {
        Ref<SceneObject> object;
        /// Counted on past the ends of the list.
        std::optional<int> row;
    };

    void LateUpdate() override;

    int Count() const { return source ? source->CellCount() : 0; }
    float LastRow() const { return static_cast<float>(std::max(Count() - 1, 0)); }
    float MiddleRow() const { return (1 - position) * LastRow(); }
    void PlaceCells();

    Ref<ReelSource> source;
    std::vector<Cell> cells;
    float position = 1;
    /// How long code has left it alone; empty once it has settled.
    std::optional<float> idleSeconds;
};

}  // namespace engine::ui

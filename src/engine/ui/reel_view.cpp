/*
 * Scrolls an endless column with a small pool of reused cells. Position is turned into a
 * fractional middle row, and PlaceCells assigns the rows around it to cells, asking the source to
 * fill a cell only when its row changes. Once the position has been left alone for a moment,
 * LateUpdate eases it to the nearest row and raises onSnapped.
 */
#include "engine/ui/reel_view.h"

#include "engine/routine/time.h"

namespace engine::ui {
namespace {

/// Longer than the gap between two tweens that turn the reel one after the other.
constexpr float kIdleBeforeSnap = 0.06f;
constexpr float kSnapRowsPerSecond = 3;

int Wrapped(int value, int count) {
    // The remainder of a negative value is negative, so -1 of 5 is brought round to 4.
    return (value % count + count) % count;
}

}  // namespace

void ReelView::Describe(Type<ReelView>& type) {
    type.Extends<Component>().Field("snapping", &ReelView::snapping).Field("onSnapped", &ReelView::onSnapped);
}

void ReelView::SetSource(Ref<ReelSource> value) {
    source = value;
    ReloadData();
}

void ReelView::ReloadData() {
    for (Cell& cell : cells) {
        // A cell without a row counts as changed, which makes PlaceCells show and fill it again.
        cell.row.reset();
        cell.object->SetActive(false);
    }
    PlaceCells();
}

void ReelView::SetNormalizedPosition(float value) {
    position = value;
    idleSeconds = 0;
    PlaceCells();
}

int ReelView::CurrentIndex() const {
    return RoundAwayFromZero(Clamp(MiddleRow(), 0.0f, LastRow()));
}

void ReelView::LateUpdate() {
    if (!snapping || !idleSeconds || Count() == 0) {
        return;
    }
    const float seconds = Time::UnscaledDelta();
    // Tests the time before this frame is added, so one long frame cannot use up the wait.
    if (std::exchange(*idleSeconds, *idleSeconds + seconds) < kIdleBeforeSnap) {
        return;
    }
    const auto goal = static_cast<float>(CurrentIndex());
    const float row = MoveTowards(MiddleRow(), goal, kSnapRowsPerSecond * seconds);
    // Inverts MiddleRow and writes the field directly, as the setter would restart the wait. The
    // lower bound avoids dividing by zero for a single cell.
    position = 1 - row / std::max(LastRow(), 1.0f);
    PlaceCells();
    if (row == goal) {
        // Cleared before the event, so a handler that sets a new position starts a fresh wait.
        idleSeconds.reset();
        onSnapped(CurrentIndex());
    }
}

void ReelView::PlaceCells() {
    if (Count() == 0 || source->CellSize() <= 0) {
        return;
    }
    const float step = source->CellSize();
    const float rowsInView = Owner().Size().y / step;
    while (static_cast<float>(cells.size()) < rowsInView + 1) {
        cells.push_back({Instantiate(*source->CellTemplate(), Owner())});
    }
    const int kept = static_cast<int>(cells.size());
    const int first = FloorToInt(MiddleRow() - rowsInView / 2 + 0.5f);
    for (int row = first; row < first + kept; ++row) {
        // A row keeps its cell while in view: with 4 cells, moving from rows 4..7 to 5..8 refills
        // only cell 0.
        Cell& cell = cells[Wrapped(row, kept)];
        const Vec2 offset{0, (MiddleRow() - static_cast<float>(row)) * step};
        cell.object->SetLocalPosition(Vec3(Owner().LocalRect().Center() + offset, 0));
        if (std::exchange(cell.row, row) != row) {
            cell.object->SetActive(true);
            source->FillCell(*cell.object, Wrapped(row, Count()));
        }
    }
}

}  // namespace engine::ui

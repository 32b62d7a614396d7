/*
 * Scrolls a long list with a small set of entries that are reused. InitChilds sizes the content
 * for the full count, and UpdateChilds then makes, places and fills the entries for the present
 * position. LateUpdate compares `firstShown` with the index that the position calls for and moves
 * entries from one end to the other. `entries` and the content's children must stay in the same
 * order, as UpdateChilds takes its entries from the first children.
 */
#include "home/screens/widgets/scroll_loop.h"

#include "engine/ui/scroll_view.h"

namespace fendrake {

void ScrollLoop::Describe(Type<ScrollLoop>& type) {
    type.Extends<Component>().Field("scrollRect", &ScrollLoop::scrollRect).Field("gridRect", &ScrollLoop::gridRect);
    type.Field("spacing", &ScrollLoop::spacing).Field("axis", &ScrollLoop::axis);
    type.Field("lineCount", &ScrollLoop::lineCount);
}

void ScrollLoop::InitChilds(int count, Ref<SceneObject> original, GridSetter filler) {
    if (!original) {
        return;
    }
    itemTemplate = original;
    action = std::move(filler);
    itemCount = std::max(count, 0);
    // The line sums divide by `lineCount`, so it must be at least 1.
    lineCount = std::max(lineCount, 1);
    itemSize = original->Size() + spacing;

    // The last line has no spacing after it: 10 entries, 3 to a line, at 100 plus 10 make 4 lines
    // and a length of 430. The floor of 0 covers an empty list.
    const float length = std::max(Along(itemSize) * LineSize() - Along(spacing), 0.0f);
    const Vec2 across = itemSize * static_cast<float>(lineCount);
    gridRect->SetSize(IsVertical() ? Vec2{across.x, length} : Vec2{length, across.y});
    UpdateChilds();
}

void ScrollLoop::SetIndex(int index) {
    const int line = CeilToInt(static_cast<float>(index) / static_cast<float>(lineCount));
    const float offset = Along(itemSize) * (line + 0.5f) - ViewLength() / 2;
    Vec2 position = gridRect->AnchoredPosition();
    if (IsVertical()) {
        position.y = Clamp(offset, 0.0f, std::max(gridRect->Size().y - ViewLength(), 0.0f));
    } else {
        position.x = -offset;
    }
    scrollRect->StopMovement();
    gridRect->SetAnchoredPosition(position);
    UpdateChilds();
}

int ScrollLoop::StartIndex() const {
    const Vec2 position = gridRect->AnchoredPosition();
    // Horizontal content moves to negative x as the list advances, hence the sign. Pulling the
    // list past its start still gives 0.
    return Clamp(FloorToInt((IsVertical() ? position.y : -position.x) / Along(itemSize)), 0, LineSize());
}

float ScrollLoop::ViewLength() const {
    return Along(scrollRect->Viewport().Size());
}

int ScrollLoop::OneLineCacheCount() const {
    // The extra line covers a view that cuts lines at both ends: 400 over 110 rounds up to 4, and
    // 5 are kept. Before InitChilds the size is 0, and so is the count.
    return Along(itemSize) > 0 ? CeilToInt(ViewLength() / Along(itemSize)) + 1 : 0;
}

void ScrollLoop::LateUpdate() {
    // The view has been resized.
    if (TotleCacheCount() != std::ssize(entries)) {
        UpdateChilds();
    }
    // Also keeps FirstNeeded from dividing by an item size that is still 0.
    if (entries.empty()) {
        return;
    }
    // A line at most a frame: after a leap the entries catch up over the frames that follow.
    const int first = FirstNeeded();
    for (int moved = 0; moved < lineCount && firstShown < first; ++moved) {
        MoveToEnd();
    }
    for (int moved = 0; moved < lineCount && firstShown > first; ++moved) {
        MoveToBegin();
    }
}

void ScrollLoop::UpdateChilds() {
    const int count = TotleCacheCount();
    firstShown = FirstNeeded();
    // Children already there are reused, and any beyond the count are hidden rather than
    // destroyed.
    while (gridRect->ChildCount() < count) {
        Instantiate(*itemTemplate, gridRect);
    }
    TransformExtend::HideChildrenFrom(*gridRect, count);
    const std::vector<Ref<SceneObject>> children = gridRect->Children();
    entries.assign(children.begin(), children.begin() + count);
    for (int place = 0; place < count; ++place) {
        children[place]->SetActive(true);
        SetItemPos(*children[place], firstShown + place);
    }
}

void ScrollLoop::MoveToEnd() {
    std::ranges::rotate(entries, entries.begin() + 1);
    const int last = static_cast<int>(entries.size()) - 1;
    entries.back()->SetSiblingIndex(last);
    // `firstShown` goes up before the sum: five entries showing 3 to 7 become 4 to 8, and the
    // moved one is filled as 8.
    SetItemPos(*entries.back(), ++firstShown + last);
}

void ScrollLoop::MoveToBegin() {
    std::ranges::rotate(entries, entries.end() - 1);
    entries.front()->SetAsFirstSibling();
    SetItemPos(*entries.front(), --firstShown);
}

void ScrollLoop::SetItemPos(SceneObject& entry, int index) {
    const int line = index / lineCount;
    const float along = line + 0.5f;
    // Centres the line on the pivot: three entries stand at -1, 0 and 1, two at -0.5 and 0.5.
    const float across = index % lineCount - (lineCount - 1) / 2.0f;
    entry.SetAnchors(Anchors::At(gridRect->Pivot()));
    entry.SetSize(itemSize - spacing);
    entry.SetAnchoredPosition(itemSize * (IsVertical() ? Vec2{across, -along} : Vec2{along, -across}));
    entry.SetName(fmt::format("item{}", index));
    action(index, entry);
}

void ScrollLoopArrow::Describe(Type<ScrollLoopArrow>& type) {
    type.Extends<Component>().Field("scrollLoop", &ScrollLoopArrow::scrollLoop);
    type.Field("left", &ScrollLoopArrow::left).Field("right", &ScrollLoopArrow::right);
}

void ScrollLoopArrow::Update() {
    if (scrollLoop->ItemCount() > 0) {
        left->SetActive(scrollLoop->StartIndex() > 0);
        right->SetActive(scrollLoop->EndIndex() < scrollLoop->ItemCount());
    }
}

}  // namespace fendrake

#include "battle/screens/chapters/centring_lists.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/tweener.h"
#include "engine/routine/time.h"

namespace fendrake {
namespace {

constexpr float kSnapSeconds = 0.5f;
/// Pixels a second.
constexpr float kSnapSpeed = 100;
/// World units from the middle.
constexpr float kSmallestAt = 4;

float Offset(const SceneObject& item, const SceneObject& middle) {
    return item.Position().x - middle.Position().x;
}

/// Of two equally near ones, the later.
Ref<SceneObject> NearestChild(const SceneObject& parent, const SceneObject& middle) {
    Ref<SceneObject> nearest;
    for (const auto& child : parent.ChildList()) {
        if (child->IsActiveSelf() &&
            (!nearest || std::abs(Offset(*child, middle)) <= std::abs(Offset(*nearest, middle)))) {
            nearest = *child;
        }
    }
    return nearest;
}

}  // namespace

Ref<SceneObject> CenterOnScroll::GetCloseItem() const {
    return NearestChild(*content, Owner());
}

void CenterOnScroll::OnBeginDrag(ui::PointerEventData& event) {
    ScrollView::OnBeginDrag(event);
    Loosen();
}

void CenterOnScroll::OnScroll(ui::PointerEventData& event) {
    ScrollView::OnScroll(event);
    Loosen();
}

void CenterOnScroll::Loosen() {
    Animate::Kill(*content);
    isLoose = true;
    OnMoveBegin();
}

bool CenterOnScroll::IsTooFar() const {
    const float x = content->AnchoredPosition().x;
    const float fifth = Owner().Size().x / 5;
    return x > 2 * fifth || x < fifth - content->Size().x;
}

void CenterOnScroll::LateUpdate() {
    const float before = content->AnchoredPosition().x;
    ScrollView::LateUpdate();
    const bool isSlow = std::abs(content->AnchoredPosition().x - before) < kSnapSpeed * Time::UnscaledDelta();
    if (isLoose && !IsDragging() && (isSlow || IsTooFar())) {
        Snap();
    }
}

void CenterOnScroll::Snap() {
    isLoose = false;
    StopMovement();
    if (const Ref<SceneObject> item = GetCloseItem()) {
        Animate::Move(*content, content->Position() - Vec3{Offset(*item, Owner()), 0, 0}, kSnapSeconds)
            .OnComplete({this, [this, item] { OnMoveEnd(item->Name()); }})
            .InRealTime();
    }
}

void CentredItem::Update() {
    const float x = Owner().Position().x;
    if (x * std::exchange(lastX, x) < 0) {
        AudioManager::PlayClip(AudioManager::Clip::切页);
    }
}

void CentredList::Describe(Type<CentredList>& type) {
    type.Extends<View>().Field("Rect", &CentredList::Rect).Field("MinScale", &CentredList::MinScale);
}

Ref<SceneObject> CentredList::NearestItem() const {
    return NearestChild(*Rect, Owner());
}

void CentredList::LateUpdate() {
    for (const auto& item : Rect->ChildList()) {
        item->SetLocalScale(
            glm::mix(Vec3(1), MinScale, std::min(std::abs(Offset(*item, Owner())) / kSmallestAt, 1.0f)));
    }
    if (const Ref<SceneObject> selected = NearestItem()) {
        ShowSelected(*selected);
    }
}

}  // namespace fendrake

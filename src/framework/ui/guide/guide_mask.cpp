#include "framework/ui/guide/guide_mask.h"

#include "engine/core/per_engine.h"
#include "engine/ui/screen_space.h"
#include "framework/core/pool/pool_manager.h"

namespace Zanvo {
namespace {

struct LastMask {
    Ref<GuideMask> mask;
};

}  // namespace

Ref<GuideMask> GuideMask::Ins() {
    return PerEngine<LastMask>().mask;
}

void GuideMask::OnCreate() {
    PerEngine<LastMask>().mask = this;
}

void GuideMask::AddMask(SceneObject& rect) {
    if (std::ranges::find(masks, Ref<SceneObject>(&rect)) == masks.end()) {
        masks.emplace_back(&rect);
    }
}

void GuideMask::RemoveMask(SceneObject& rect) {
    std::erase(masks, Ref<SceneObject>(&rect));
}

bool GuideMask::AcceptsHit(Vec2 screenPoint) const {
    return std::ranges::none_of(
        masks, [&](const Ref<SceneObject>& rect) { return rect && ui::ContainsScreenPoint(*rect, screenPoint); });
}

void GuideMaskItem::OnEnable() {
    if (const Ref<GuideMask> mask = GuideMask::Ins()) {
        mask->AddMask(Owner());
    }
}

void GuideMaskItem::OnDisable() {
    if (const Ref<GuideMask> mask = GuideMask::Ins()) {
        mask->RemoveMask(Owner());
    }
}

void UIGuideMask::Describe(Type<UIGuideMask>& type) {
    type.Extends<Component>().Field("blackBack", &UIGuideMask::blackBack);
    type.Field("highlightCircle", &UIGuideMask::highlightCircle).Field("highlightRect", &UIGuideMask::highlightRect);
    type.Field("heighlightTrans", &UIGuideMask::heighlightTrans);
}

void UIGuideMask::OnCreate() {
    SceneSingleton::OnCreate();
    guidePool = &PoolManager::Ins()->CreatePool("Guide");
    guidePool->parent = heighlightTrans;
    for (const Ref<SceneObject>& mark : {highlightCircle, highlightRect}) {
        if (mark) {
            mark->SetActive(false);
        }
    }
}

void UIGuideMask::ShowGuideMask(bool show) {
    if (blackBack) {
        blackBack->SetActive(show);
    }
}

void UIGuideMask::AddHighlightCircle(SceneObject& target) {
    AddHighlight(highlightCircle, target);
}

void UIGuideMask::AddHighlightRect(SceneObject& target) {
    AddHighlight(highlightRect, target);
}

void UIGuideMask::AddHighlight(Ref<SceneObject> prefab, const SceneObject& target) {
    const Ref<SceneObject> mark = guidePool->Spawn(prefab);
    mark->SetActive(true);
    mark->SetSizeDelta(target.SizeDelta());
    mark->SetPosition(target.Position());
    guideMaskItems.push_back(mark);
}

void UIGuideMask::ClearHighlight() {
    for (const Ref<SceneObject>& mark : std::exchange(guideMaskItems, {})) {
        if (guidePool) {
            guidePool->Despawn(mark);
        }
    }
    if (const Ref<GuideMask> mask = GuideMask::Ins()) {
        mask->ClearMask();
    }
}

}  // namespace Zanvo

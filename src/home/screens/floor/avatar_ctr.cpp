/*
 * Keeps the decorations in the shop matched to the skins the player wears. A controller hands its
 * kind to the spots below it at start, and each spot then loads and swaps its own model. On a
 * later window change the controller compares its remembered skin number with the worn one, and
 * queues one refresh of its spots if they differ and the main window is showing.
 */
#include "home/screens/floor/avatar_ctr.h"

#include "app/audio/audio_manager.h"
#include "app/time/task_queue_manager.h"
#include "app/windows/ui_manager.h"
#include "shop/presentation/effect_config.h"
#include "shop/skins/avatar_controller.h"

namespace fendrake {

void AvatarItem::Describe(Type<AvatarItem>& description) {
    description.Extends<GameBehaviour>().Field("id", &AvatarItem::id);
}

void AvatarItem::SetType(AvatarType kind) {
    type = kind;
    UpdateItem();
}

void AvatarItem::UpdateItem() {
    const AvatarData& worn = *AvatarController::Ins().GetCurrentAvatar(type);
    // Stores the new number and compares the old one in a single step, so a repeated call with the
    // same skin neither reloads the model nor replays the effect.
    if (std::exchange(m_id, worn.ID()) == worn.ID()) {
        return;
    }
    const Ref<SceneObject> model = LoadAsset("Prefabs/Scene/Avatar/" + worn.Vo()->Model);
    if (!model) {
        return;
    }
    // The new model exists before the old one is destroyed, and a failed load has already returned
    // above, so the spot keeps its old model in that case.
    Destroy(std::exchange(item, Instantiate(*model, Owner())));
    item->SetAsFirstSibling();
    using enum EffectConfig::EffectAsset;
    const bool isLarge = type == AvatarType::Table || type == AvatarType::Floor;
    EffectConfig::Instance().PlayEffect(isLarge ? BigAvatarEffect : SmaleAvatarEffect, Owner());
}

void AvatarCtr::Describe(Type<AvatarCtr>& description) {
    description.Extends<GameBehaviour>().Field("type", &AvatarCtr::type);
    description.Listen(UIEvent::OnCurrentUIChange, "OnOpenView", &AvatarCtr::OnOpenView, -100);
}

void AvatarCtr::Start() {
    m_id = AvatarController::Ins().GetCurrentAvatarID(type);
    childs = GetComponentsInChildren<AvatarItem>();
    for (const Ref<AvatarItem>& spot : childs) {
        spot->SetType(type);
    }
}

void AvatarCtr::OnOpenView() {
    // The list is empty until Start has run, so an earlier window event does nothing. The number
    // is brought up to date only in OnUpdateItem, so a skin changed under another window still
    // counts as outdated on the return to the main one.
    const bool isOutdated = !childs.empty() && m_id != AvatarController::Ins().GetCurrentAvatarID(type);
    if (isOutdated && UIManager::CurrentWindowType() == WindowType::Main) {
        TaskQueueManager::Instance().Enqueue("AcatarCtr", {this, &AvatarCtr::OnUpdateItem}, true, 0.001f);
    }
}

void AvatarCtr::OnUpdateItem() {
    m_id = AvatarController::Ins().GetCurrentAvatarID(type);
    AudioManager::PlayClip(AudioManager::Clip::开箱子);
    for (const Ref<AvatarItem>& spot : childs) {
        spot->UpdateItem();
    }
}

}  // namespace fendrake

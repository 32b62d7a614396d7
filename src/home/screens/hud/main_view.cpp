/*
 * Runs the sound, the offline income signs and the button tags of the home screen's frame.
 * MainView sets both volumes when a sound setting changes or a rewarded video opens or closes, and
 * picks the music again on boost events and when a link game closes. MainViewTips redraws the
 * waiting amount when it changes. ButtomGroup switches its tags from events, except the video tag,
 * which it polls in Update.
 */
#include "home/screens/hud/main_view.h"

#include "app/audio/audio_manager.h"
#include "battle/loadout/prop_controller.h"
#include "battle/missions/task_system.h"
#include "engine/routine/time.h"
#include "engine/ui/text.h"
#include "home/screens/hud/home_music.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"
#include "shop/store/shop_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

// Volume is either 1 or 0, with nothing between. Without an AudioManager the call does nothing.
void SetVolumes(bool music, bool effects) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->SetBgmVolume(music ? 1 : 0);
        audio->SetClipVolume(effects ? 1 : 0);
    }
}

// Lets a template leave a tag out: an empty reference is passed over.
void ShowIfPresent(Ref<SceneObject> tag, bool shown) {
    if (tag) {
        tag->SetActive(shown);
    }
}

}  // namespace

void MainView::Describe(engine::Type<MainView>& type) {
    type.Extends<UIWindow>().Field("buttomRoot", &MainView::buttomRoot).Field("buttoms", &MainView::buttoms);
    type.Field("offlineObj", &MainView::offlineObj).Action("CreatButtomObj", &MainView::CreatButtomObj);
    type.Listen(ADInterface::Event::OnRewardOpen, "PauseAudio", &MainView::PauseAudio);
    // Closing the video reads the settings again instead of turning everything up, so music that
    // the player had switched off stays off.
    type.Listen(ADInterface::Event::OnRewardClose, "UpdateAudio", &MainView::UpdateAudio);
    // The home tune depends on the speed boost, so a boost event has to choose it again.
    type.Listen(GameEvent::OnLinkGameClose, "PlayBgm", &MainView::PlayBgm)
        .ListenAll<BuffEvent>("PlayBgm", &MainView::PlayBgm);
}

void MainView::OnCreate() {
    UIWindow::OnCreate();
    StateModel& state = GetModel<StateModel>();
    state.bgmState.OnUpdate += {this, &MainView::UpdateAudio};
    state.clipState.OnUpdate += {this, &MainView::UpdateAudio};
    // Widgets that start hidden must hear what would bring them out.
    for (const Ref<UIBehaviour>& widget : GetComponentsInChildren<UIBehaviour>(Search::IncludeInactive)) {
        widget->RegisterEvent();
    }
}

void MainView::Update() {
    offlineObj->SetActive(GetModel<StateModel>().OffLineReward > 0);
}

void MainView::UpdateAudio() {
    SetVolumes(GetModel<StateModel>().bgmState, GetModel<StateModel>().clipState);
}

void MainView::PauseAudio() {
    SetVolumes(false, false);
}

void MainView::PlayBgm() {
    // A boost event during a started link game leaves the music alone. OnLinkGameClose calls this
    // again later.
    if (GameController::Ins().linkGameState != GameController::LinkGameState::Started) {
        PlayHomeMusic();
    }
}

void MainView::CreatButtomObj() {
    const auto variant = static_cast<std::size_t>(GetModel<StateModel>().ABID);
    if (!buttoms.empty()) {
        // A variant outside the list falls back to the first entry: with three entries, 1 picks
        // the second and 5 picks the first. A negative ABID becomes a huge number in the cast to
        // size_t, so it falls back too.
        Instantiate(*buttoms[variant < buttoms.size() ? variant : 0], buttomRoot);
    }
}

void MainViewTips::Describe(Type<MainViewTips>& type) {
    type.Extends<GameBehaviour>().Field("offLine_obj", &MainViewTips::offLine_obj);
}

void MainViewTips::Start() {
    GetModel<StateModel>().OffLineReward.OnUpdate += {this, &MainViewTips::UpdateOffLineObj};
    UpdateOffLineObj();
}

void MainViewTips::UpdateOffLineObj() {
    const double amount = GetModel<StateModel>().OffLineReward;
    offLine_obj->SetActive(amount > 0);
    // The search includes inactive objects because the line above may just have hidden the label
    // along with its parent.
    offLine_obj->GetComponentInChildren<ui::Text>(Search::IncludeInactive)->SetText(Extend::NumberToString(amount));
}

void ButtomGroup::Describe(Type<ButtomGroup>& type) {
    using Self = ButtomGroup;
    type.Extends<GameBehaviour>().Field("shop_new_tag", &Self::shop_new_tag).Field("Free_tag", &Self::Free_tag);
    type.Field("Spin_tag", &Self::Spin_tag).Field("Mission_tag", &Self::Mission_tag).Field("Prop_tag", &Self::Prop_tag);
    type.Field("JudgeTime", &Self::JudgeTime);
    type.Listen(ShopEvent::OnShopLevelUp, "UpdateShopTag", &Self::UpdateShopTag)
        .Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateShopTag", &Self::UpdateShopTag);
    type.Listen(GameEvent::OnPropUpdate, "PropUpdate", &Self::PropUpdate)
        .Listen(GameEvent::OnLevelUp, "LevelUpUpdate", &Self::LevelUpUpdate);
    type.Listen(ShopEvent::OnShopFreeOpen, "FreeOpen", &Self::FreeOpen)
        .Listen(ShopEvent::OnShopFreeClose, "FreeClose", &Self::FreeClose);
}

void ButtomGroup::OnEnable() {
    GameBehaviour::OnEnable();
    // Paired with RemoveAll in OnDisable. Without that, every enabling would add one more call to
    // CheckTask.
    Volleron::TaskSystem::Instance().Check += {this, &ButtomGroup::CheckTask};
    // Catches up on what changed while the group was disabled. Spin_tag is not among these; it
    // waits for the next poll in Update.
    CheckTips();
}

void ButtomGroup::CheckTips() {
    Free_tag->SetActive(ShopController::Ins().CanBuyElementByFree());
    UpdateShopTag();
    PropUpdate();
    CheckTask();
}

void ButtomGroup::OnDisable() {
    GameBehaviour::OnDisable();
    Volleron::TaskSystem::Instance().Check.RemoveAll(*this);
}

void ButtomGroup::Update() {
    _time += Time::Delta();
    // With JudgeTime at 1 and frames of 0.3 seconds, the fourth frame reaches 1.2 and asks. The
    // 0.2 left over is dropped, so the gap is at least JudgeTime.
    if (_time >= JudgeTime) {
        _time = 0;
        ShowIfPresent(Spin_tag, ADInterface::IsRewardedVideoReady());
    }
}

void ButtomGroup::UpdateShopTag() {
    ShowIfPresent(shop_new_tag, ShopController::Ins().CanLevelUp());
}

void ButtomGroup::PropUpdate() {
    Prop_tag->SetActive(PropController::Ins().IsWarning());
}

void ButtomGroup::CheckTask() {
    ShowIfPresent(Mission_tag, Volleron::TaskSystem::Instance().CheckTask());
}

}  // namespace fendrake

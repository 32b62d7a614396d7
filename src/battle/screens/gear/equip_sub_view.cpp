/*
 * Shows one prop in detail and offers either to equip it or to raise its level. SetData stores the
 * prop and UpdateView redraws everything from it, so each upgrade handler changes the prop through
 * PropController and then calls UpdateView again. Bullets are equipped, while the other kinds are
 * upgraded for diamonds or videos. SetData must run before any button is pressed, because the
 * handlers use info untested.
 */
#include "battle/screens/gear/equip_sub_view.h"

#include "battle/loadout/prop_controller.h"
#include "battle/screens/gear/equip_cells.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_interface.h"
#include "shop/announcements.h"
#include "shop/presentation/text_config.h"

namespace fendrake {
namespace {

constexpr std::string_view kPlacement = "EquipUpLv";

}  // namespace

void EquipSubView::GroupItem::Describe(Type<GroupItem>& type) {
    type.Field("obj", &GroupItem::obj).Field("propName", &GroupItem::propName).Field("value", &GroupItem::value);
    type.Field("nextValue", &GroupItem::nextValue);
}

// An empty name marks an unused row and hides it. The name and the present value are translated,
// but the gain is shown as it is given.
void EquipSubView::GroupItem::Show(const std::string& name, const std::string& now, const std::string& gain) const {
    obj->SetActive(!name.empty());
    propName->SetText(TextConfig::GetTranslation(name));
    value->SetText(TextConfig::GetTranslation(now));
    nextValue->SetText(gain);
}

void EquipSubView::Describe(Type<EquipSubView>& type) {
    using Self = EquipSubView;
    type.Extends<View>().Field("nameLab", &Self::nameLab).Field("lvNum", &Self::lvNum).Field("typeLab", &Self::typeLab);
    type.Field("desLab", &Self::desLab).Field("stateLab", &Self::stateLab).Field("state_des_lab", &Self::state_des_lab);
    type.Field("diamondLab", &Self::diamondLab).Field("adTtimesLab", &Self::adTtimesLab);
    type.Field("using_lab", &Self::using_lab).Field("unclockLab", &Self::unclockLab).Field("Icon", &Self::Icon);
    type.Field("skill_icon", &Self::skill_icon).Field("itemView", &Self::itemView).Field("itemView2", &Self::itemView2);
    type.Field("videoPlayer", &Self::videoPlayer).Field("lockedBtn", &Self::lockedBtn);
    type.Field("item1", &Self::item1).Field("item2", &Self::item2).Field("Fx", &Self::Fx);
    type.Field("equipBtn", &Self::equipBtn).Field("diamondBtn", &Self::diamondBtn).Field("ADBtn", &Self::ADBtn);
    type.Field("max_btn", &Self::max_btn).Action("Close", &Self::Close);
}

void EquipSubView::OnCreate() {
    View::OnCreate();
    equipBtn->onClick += {this, &EquipSubView::OnClickEquipBtn};
    diamondBtn->onClick += {this, &EquipSubView::OnClickDiamondBtn};
    // The video button holds one handler, which is assigned, while the plain buttons add theirs to
    // a list. OnCreate must therefore not add them a second time.
    ADBtn->onClickBtn = {this, &EquipSubView::OnClickVideoBtn};
}

void EquipSubView::SetData(PropInfo& prop) {
    info = prop;
    UpdateView();
}

void EquipSubView::UpdateView() {
    const Equipment::LevelSetting& row = info->levelSetting();
    nameLab->SetTerm(info->setting->Name.key);
    lvNum->SetText(std::to_string(info->level.Value()));
    typeLab->SetTerm(EnumName(info->type()));
    desLab->SetTerm(info->setting->Description.key);
    item1.Show(row.propName1, row.propValue1, row.difValue1);
    item2.Show(row.propName2, row.propValue2, row.difValue2);
    // Comes before ShowOffers because filling the cell also unlocks the prop, so the offers are
    // worked out after that.
    ShowPicture();
    ShowOffers();
}

void EquipSubView::ShowPicture() {
    const bool isTechnology = info->type() == PropKind::Tech;
    itemView->Owner().SetActive(!isTechnology);
    itemView2->Owner().SetActive(isTechnology);
    // Technologies have a cell of their own and the other kinds share one. The hidden cell is not
    // refilled and keeps its former prop.
    EuqipItemView& shown = isTechnology ? *itemView2 : *itemView;
    // No click handler is passed, so this cell is for display.
    shown.SetData(*info);
    Icon->sprite = info->Icon();
    const Ref<SceneObject> video = info->setting->video;
    // UpdateView runs again after each upgrade, so the earlier copy is cleared first; otherwise
    // copies would pile up under videoPlayer.
    TransformExtend::DestoryAllChild(*videoPlayer);
    videoPlayer->SetActive(static_cast<bool>(video));
    if (video) {
        Instantiate(*video, videoPlayer);
    }
}

void EquipSubView::ShowOffers() {
    const Equipment::LevelSetting& row = info->levelSetting();
    const bool isBullet = info->type() == PropKind::Bullet;
    // canEquip needs a Bullet and canUpgrade needs another kind, so the two are never both true. A
    // Bullet in use has neither, and shows using_lab instead.
    const bool canEquip = isBullet && !info->isUse;
    const bool canUpgrade = !isBullet && !info->isMaxLv();

    skill_icon->sprite = info->setting->skillIcon;
    skill_icon->SetEnabled(isBullet);
    unclockLab->SetText(fmt::format("Lv.{}", info->setting->UnLockSetting.MergeLevel));
    // The locked label and button are hidden for every prop, whatever its state.
    unclockLab->Owner().Parent()->SetActive(false);
    lockedBtn->Owner().SetActive(false);
    equipBtn->Owner().SetActive(canEquip);
    using_lab->SetEnabled(isBullet && info->isUse);
    max_btn->SetActive(!isBullet && info->isMaxLv());
    // A cost of 0 means that way of paying is not offered. A row with both costs above 0 shows
    // both buttons; one with a DiamondCost of 20 and an ADCost of 0 shows only the diamond one.
    diamondBtn->Owner().SetActive(canUpgrade && row.DiamondCost > 0);
    diamondLab->SetText(std::to_string(row.DiamondCost));
    ADBtn->Owner().SetActive(canUpgrade && row.ADCost > 0);
    // The tally appears only when one video is not enough: an ADCost of 3 with one watched reads
    // (1/3), and an ADCost of 1 leaves it blank.
    adTtimesLab->SetText(row.ADCost > 1 ? fmt::format("({}/{})", info->AdTimes.Value(), row.ADCost) : "");
    stateLab->SetText(canUpgrade ? TextConfig::GetTranslation("Enhance") : "");
    state_des_lab->SetText(TextConfig::GetTranslation(canUpgrade ? "Enhance it"
                                                      : canEquip ? "Equip it , be stronger"
                                                                 : ""));
}

void EquipSubView::OnClickEquipBtn() {
    PropController::Ins().EquipWeapon(*info);
    Analytics().Event("EquipUnlock", {"Type", info->setting->Name.key, "State", "Use", "Level", info->level.Value()});
    Close();
}

// The panel is redrawn whatever came of the purchase, so level, costs and buttons match the prop
// as it now stands.
void EquipSubView::OnClickDiamondBtn() {
    PropController::Ins().UpGradeForDiamonds(*info);
    UpdateView();
}

void EquipSubView::OnClickVideoBtn(ADBtnStateComponent::BtnState state) {
    using enum ADBtnStateComponent::BtnState;
    // This press upgrades at once, without a video, and leaves before the report below.
    if (state == Guide) {
        return AfterVideo(PropController::Ins().UpGradeForFree(*info));
    }
    const std::string& name = info->setting->Name.key;
    // Copied before the video, so the report and the advertisement both carry the level from
    // before the upgrade.
    const int level = info->level;
    Analytics().Event("RewardVideo", {"Type", kPlacement, "State", state == Ready ? "Click" : "UNClick", "Skill", name,
                                      "Level", level});
    if (state == Ready) {
        // The prop is captured when the video is asked for, so it gets the upgrade even if the
        // panel has moved on to another by then. The redraw afterwards is of whichever prop the
        // panel holds at that time.
        const auto payOut = [this, prop = info] { AfterVideo(PropController::Ins().UpGradeForVideo(*prop)); };
        ADInterface::ShowRewardedVideo(kPlacement, {this, payOut}, name, std::to_string(level));
    }
}

// Redraws even when no level was gained, so that the video tally is read afresh.
void EquipSubView::AfterVideo(bool upgraded) {
    if (upgraded) {
        Fx->Play();
    }
    UpdateView();
}

void EquipSubView::Close() {
    // Hidden first, so that whatever OnClose runs finds the panel already inactive.
    Owner().SetActive(false);
    OnClose();
}

}  // namespace fendrake

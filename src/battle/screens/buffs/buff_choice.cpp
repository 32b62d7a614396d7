/*
 * Carries a buff panel from its appearance to its close. AppearWay sets the battle's time scale
 * and grows the panel; a pick or Close then leads to BuffSelectSetActive, which restores the time
 * scale, hides the panel and tells the battlefield.
 */
#include "battle/screens/buffs/buff_choice.h"

#include "battle/behaviours/buffs/character_buff.h"
#include "battle/combatants/tank/tank_base.h"
#include "battle/core/field/volleron_scene.h"
#include "battle/screens/running_battle.h"
#include "engine/animation/tweener.h"
#include "engine/routine/time.h"

namespace fendrake::Volleron {
namespace {

constexpr float kAppearSeconds = 0.8f;
constexpr float kLingerSeconds = 0.7f;

}  // namespace

void BuffChoice::Describe(Type<BuffChoice>& type) {
    type.Extends<View>().Field("panel", &BuffChoice::panel).Field("Bg", &BuffChoice::Bg);
    type.Field("startPosition", &BuffChoice::startPosition).Field("restPosition", &BuffChoice::restPosition);
    type.Field("Effect", &BuffChoice::Effect).Action("Close", &BuffChoice::Close);
}

void BuffChoice::AppearWay(float timeScale, const Action& onAppeared) {
    Bg->SetActive(false);
    Owner().SetActive(true);
    Time::SetScale(timeScale);
    panel->SetLocalScale(Vec3(0));
    panel->SetAnchoredPosition(startPosition);
    // Runs in real time, so that the time scale just set does not slow the panel down.
    Sequence(this)
        .Append(Animate::MoveAnchored(*panel, restPosition, kAppearSeconds).SetEase(EaseType::EaseOutQuart))
        .Join(Animate::Scale(*panel, 1, kAppearSeconds).SetEase(EaseType::EaseOutQuart))
        .OnComplete(onAppeared)
        .InRealTime();
}

void BuffChoice::OnSelectBuffCallback(BuffDataSetting& buff, SceneObject& source) {
    // Must come before OnBuffGet: adding the buff makes the strip create its icon, which the
    // strip's BuffMove then looks up as the target of the flight.
    RunningBattle::Game().Tank->Buff->AddBuff(buff);
    VolleronScene::Ins()->buffs.emplace_back(buff);
    Time::SetScale(1);
    Bg->SetActive(true);
    OnBuffGet(source, buff);
    _nowEffect.Hold(FxBoard::Ins()->SpawnLoopFx(Effect, source));
    DoAction([this, taken = Ref<BuffDataSetting>(buff)] { BuffSelectSetActive(taken); }, kLingerSeconds);
}

void BuffChoice::BuffSelectSetActive(Ref<BuffDataSetting> buff) {
    // Repeated here because Close arrives without passing through OnSelectBuffCallback.
    Time::SetScale(1);
    _nowEffect.Release();
    Owner().SetActive(false);
    VolleronScene::Ins()->OnSelectBuff(buff);
}

void BuffChoice::OnDisable() {
    View::OnDisable();
    // Stops a panel that is hidden while still growing.
    Animate::Kill(*this);
}

}  // namespace fendrake::Volleron

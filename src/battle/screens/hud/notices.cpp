/*
 * Two banners with different lifetimes. The wave banner's window stays while the WaveStart event
 * switches its ribbon on and closing switches it off; the boss banner plays a sound and an
 * animation, then closes itself.
 */
#include "battle/screens/hud/notices.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace fendrake {

void UIVolleronWaveStartView::Describe(engine::Type<UIVolleronWaveStartView>& type) {
    type.Extends<UIWindow>().Field("WaveStartText", &UIVolleronWaveStartView::WaveStartText);
    type.Listen("WaveStart", "OnWaveStart", &UIVolleronWaveStartView::OnWaveStart);
}

SceneObject& UIVolleronWaveStartView::Ribbon() const {
    // The ribbon is found as the text's parent, so moving the text in the hierarchy changes what
    // is shown and hidden.
    return *WaveStartText->Owner().Parent();
}

void UIVolleronWaveStartView::OnWaveStart(int wave) {
    WaveStartText->SetTerm("LEVEL", {{"level", wave}});
    Ribbon().SetActive(true);
}

void UIVolleronWaveStartView::OnClose() {
    Ribbon().SetActive(false);
}

void UIVolleronBossAriseView::Describe(engine::Type<UIVolleronBossAriseView>& type) {
    type.Extends<UIWindow>().Field("ani", &UIVolleronBossAriseView::ani);
}

void UIVolleronBossAriseView::OnShow() {
    AudioManager::PlayClip(AudioManager::Clip::Boss战斗);
    ani->Play("UIVolleronBossView_Tips");
    // Read after Play, so that the delay follows the animation just started.
    DoAction({this, &UIWindow::Close}, ani->CurrentLength());
}

}  // namespace fendrake

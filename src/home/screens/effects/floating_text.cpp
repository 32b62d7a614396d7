/*
 * Sends short texts drifting from one point to another. Launch does the work for the subclasses:
 * it spawns a copy of the template, moves it and returns its text, which FloatingAmount then
 * colours by sign. Earnings arrive as amounts and are shown after a delay, behind a coin effect or
 * at a random moment.
 */
#include "home/screens/effects/floating_text.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_animation.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

constexpr float kCoinsSeconds = 0.9f;

}  // namespace

void FloatingText::Describe(Type<FloatingText>& type) {
    type.Extends<UIBehaviour>().Field("textTemplate", &FloatingText::textTemplate);
    type.Field("startPos", &FloatingText::startPos).Field("endPos", &FloatingText::endPos);
    type.Field("duration", &FloatingText::duration).Field("ease", &FloatingText::ease);
}

ui::Text& FloatingText::Launch(std::string words) {
    const Ref<SceneObject> copy = Spawn(textTemplate, Owner());
    copy->SetPosition(startPos->Position());
    // The copy is captured by value, since the move ends after this call has returned; arriving
    // gives the copy back.
    Animate::Move(*copy, endPos->Position(), duration).SetEase(ease).OnComplete([copy] { DeSpawn(copy); });
    ui::Text& text = *copy->GetComponentInChildren<ui::Text>();
    text.SetText(std::move(words));
    return text;
}

void BubbleText::ShowText(std::string text, float delay) {
    if (delay > 0) {
        DoAction([this, text] { Launch(text); }, delay);
    } else {
        Launch(std::move(text));
    }
}

void FloatingAmount::Describe(Type<FloatingAmount>& type) {
    type.Extends<FloatingText>().Field("addColor", &FloatingAmount::add).Field("minusColor", &FloatingAmount::minus);
}

void FloatingAmount::ShowText(double value) {
    // Zero takes the colour of a gain.
    Launch(Extend::NumberToString(value, true)).color = value >= 0 ? add : minus;
}

void EarningTextView::Describe(Type<EarningTextView>& type) {
    type.Extends<FloatingAmount>().Field("tween", &EarningTextView::tween).Field("srAnim", &EarningTextView::srAnim);
    type.Listen(GameStateEvent::OnEarnMoney, "OnEarningMoney", &EarningTextView::OnEarningMoney);
}

void EarningTextView::OnEarningMoney(double value) {
    EffectConfig::Instance().PlayEffect(EffectConfig::EffectAsset::Coins, startPos);
    const auto show = [this, value] {
        ShowText(value);
        // Optional, like the tween in ShowText.
        if (srAnim) {
            srAnim->Play("open");
        }
    };
    // The amount waits 0.9 s from the start of the coin effect, so that it follows the coins.
    DoAction(show, kCoinsSeconds);
}

void EarningTextView::ShowText(double value) {
    FloatingAmount::ShowText(value);
    if (tween) {
        tween->Restart();
    }
}

void PerEarningTextView::OnEarningMoney(double value) {
    // Scatters the texts of incomes that come together: a draw of 37 waits 0.37 s. Without the
    // cast, integer division would make that 0.
    DoAction([this, value] { ShowText(value); }, static_cast<float>(Zanvo::RandUtil::RandInt(0, 100)) / 100);
}

}  // namespace fendrake

/*
 * Draws one element of the table, either as a closed box or as a snack, and keeps the picture in
 * step with it. SetData binds an element and subscribes to its state and level triggers; from then
 * on each change either redraws the view or plays a sequence whose callback redraws it. Those
 * callbacks read the element afresh when they run, so they draw what is true then. Drags, clicks
 * and drops change nothing here: they are dispatched as input events. Reset has to precede each
 * new binding, and SetData sees to that itself.
 */
#include "home/screens/table/element_item_view.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/drag/dragable.h"
#include "home/screens/effects/floating_text.h"
#include "shop/boosts/buff_controller.h"
#include "shop/presentation/effect_config.h"
#include "shop/presentation/sprite_config.h"

namespace fendrake {
namespace {

using Clip = AudioManager::Clip;

constexpr float kEarningSeconds = 5;
constexpr float kShelvedAlpha = 0.5f;
constexpr float kHalvesApart = 80;
constexpr float kBoxShake = 50;
constexpr float kBoxShakeSeconds = 0.25f;
constexpr int kBoxShakeSwings = 50;
/// Enough to lift a dragged snack over the main window.
constexpr int kDraggedOrder = 500;

bool HasSpeedBoost() {
    return BuffController::Ins().HasBuff(BuffType::SpeedMultiplied);
}

// Jumps a running animation to its end instead of stopping it halfway. One that is not playing is
// left alone.
void FinishNow(const Tweener& animation) {
    if (animation.IsPlaying()) {
        animation.Complete();
    }
}

Tweener ThereAndBack(SceneObject& object, Channel channel, float from, float to) {
    return Animate::FromTo(object, channel, Vec4(from), Vec4(to), 0.2f).SetLoops(2, true);
}

}  // namespace

void ElementItemView::Describe(Type<ElementItemView>& type) {
    using Self = ElementItemView;
    type.Extends<UIBehaviour>().Field("levelText", &Self::levelText).Field("snacksImage", &Self::snacksImage);
    type.Field("shadowImage", &Self::shadowImage).Field("backImage", &Self::backImage).Field("star", &Self::star);
    type.Field("leftAnim", &Self::leftAnim).Field("rightAnim", &Self::rightAnim).Field("boxingObj", &Self::boxingObj);
    type.Field("boxImage", &Self::boxImage).Field("boxShadowImage", &Self::boxShadowImage);
    type.Field("dragItem", &Self::dragItem).Field("drag", &Self::drag).Field("warningObj", &Self::warningObj);
    type.Field("buffEffect", &Self::buffEffect).Field("earningText", &Self::earningText);
    type.Listen(InputEvent::OnBeginDrag, "OnElementBeginDrag", &Self::OnElementBeginDrag)
        .Listen(InputEvent::OnEndDrag, "OnElementEndDrag", &Self::OnElementEndDrag);
    type.Listen(GameEvent::OnAutoSoldElement, "AutoSoldElement", &Self::AutoSoldElement);
}

void ElementItemView::OnCreate() {
    UIBehaviour::OnCreate();
    drag->onBeginDrag += {this, &ElementItemView::OnLifted};
    drag->onEndDrag += {this, &ElementItemView::OnPutDown};
}

void ElementItemView::Start() {
    AddCanvas(Owner(), 1);
    // leftTime begins at 0, so without this the first pop-up would come on the first Update
    // instead of after a full interval.
    leftTime = GetTime();
}

// Reset comes first, so that binding the same element again does not leave two subscriptions on
// its triggers. The triggers report only changes, hence the two updates at the end, which draw the
// present level and state.
void ElementItemView::SetData(Element& shown) {
    Reset();
    element = shown;
    shown.stateTrigger.OnValueChange += {this, &ElementItemView::OnStateChange};
    shown.levelTrigger.OnValueChange += {this, &ElementItemView::OnLevelChange};
    UpdateLevel();
    UpdateState();
}

// The drag and the animations end while element is still set, because their handlers, such as
// OnPutDown, read it. Also serves a view that has no element.
void ElementItemView::Reset() {
    drag->CancelDrag();
    // Killed rather than completed: the snack stays where the glide left it until ShowSnack or
    // OnPutDown sets its position to zero.
    gliding.Kill();
    FinishNow(opening);
    FinishNow(merging);
    if (const Ref<Element> old = std::exchange(element, {})) {
        old->stateTrigger.OnValueChange.RemoveAll(*this);
        old->levelTrigger.OnValueChange.RemoveAll(*this);
    }
}

// With a speed boost 5 seconds become 2.5.
float ElementItemView::GetTime() {
    return HasSpeedBoost() ? kEarningSeconds / 2 : kEarningSeconds;
}

void ElementItemView::Update() {
    buffEffect->SetActive(HasSpeedBoost() && !drag->IsDraging());
    leftTime -= Time::Delta();
    // The interval is chosen only when the last one has run out. A boost that begins with 4
    // seconds left still waits those 4, and the one after lasts 2.5.
    if (leftTime <= 0) {
        leftTime = GetTime();
        ShowEarnings();
    }
}

void ElementItemView::ShowEarnings() const {
    if (element && element->state() == Element::State::Idle) {
        const BuffController& buffs = BuffController::Ins();
        // The buffs are added together, not multiplied: values of 1 and 0.5 give a rate of 2.5,
        // and a SecondEarning of 10 then shows 2.5 * 10 * 5 = 125.
        const double rate =
            1 + buffs.GetValueByType(BuffType::EarningsMultiplied) + buffs.GetValueByType(BuffType::SpeedMultiplied);
        earningText->OnEarningMoney(rate * element->Vo()->SecondEarning * kEarningSeconds);
    }
}

void ElementItemView::UpdateLevel() {
    if (!element) {
        return;
    }
    levelText->SetText(fmt::to_string(element->Level()));
    SpriteConfig::Instance().SetSprite(*element, snacksImage, shadowImage);
    SpriteConfig::Instance().SetSprite(*element, backImage);
    star->SetActive(HasStar(element->Level()));
}

void ElementItemView::UpdateState() {
    // Hidden before the check for an element, so an unbound view cannot keep its hint.
    HideHint();
    if (!element) {
        return;
    }
    if (element->state() == Element::State::Boxing) {
        ShowBox();
    } else {
        ShowSnack();
    }
}

void ElementItemView::ShowBox() {
    SpriteConfig::Instance().SetBoxSprite(*element, boxImage, boxShadowImage);
    // ShowExchangeAnim may have switched the animator off, and the box could not drop in without
    // it.
    boxingObj->GetComponent<Animator>()->SetEnabled(true);
    boxingObj->SetActive(true);
    dragItem->SetActive(false);
    AudioManager::PlayClip(Clip::箱子出现);
    EffectConfig::Instance().BoxBornEffect(Owner());
}

void ElementItemView::ShowSnack() {
    Dispatch(GameEvent::OnShelfSlotUpdate);
    boxingObj->SetActive(false);
    dragItem->SetActive(true);
    // A drag or a killed glide may have left the snack away from its place.
    dragItem->SetLocalPosition({});
    Animate::Fade(snacksImage->Owner(), element->state() == Element::State::Idle ? 1 : kShelvedAlpha, 0.1f);
}

// Leaving the Boxing state plays the opening first, and its last step calls UpdateState. Any other
// change is drawn at once.
void ElementItemView::OnStateChange(Element::State old, Element::State /*state*/) {
    if (old != Element::State::Boxing) {
        UpdateState();
        return;
    }
    // The sequence is kept after it ends, so it is built only when there is none alive and
    // restarted otherwise.
    if (!opening.IsActive()) {
        opening = BuildOpening();
    }
    ShowOpeningBox();
    opening.Restart();
}

void ElementItemView::ShowOpeningBox() {
    boxingObj->SetActive(true);
    // A box that has changed places rests on its last frame, and opens from there.
    boxingObj->GetComponent<Animator>()->SetEnabled(true);
    dragItem->SetActive(false);
    backImage->Owner().SetActive(false);
    AudioManager::PlayClip(Clip::开箱子);
}

// The box shakes for a quarter of a second, and then UpdateState swaps it for the snack.
Tweener ElementItemView::BuildOpening() {
    return Sequence(*this)
        .Append(Animate::Punch(*boxingObj, Channel::X, Vec4(kBoxShake), kBoxShakeSeconds, kBoxShakeSwings))
        .AppendCallback({this, &ElementItemView::UpdateState})
        .Keep();
}

void ElementItemView::OnLevelChange(int /*old*/, int /*level*/) {
    // An opening still running would call UpdateState in the middle of the merge and bring the
    // snack back beside the two halves.
    FinishNow(opening);
    if (!merging.IsActive()) {
        merging = BuildMerge();
    }
    ShowHalves();
    merging.Restart();
}

// The halves move 80 apart to each side and return, both within the same 0.4 seconds because the
// second is joined to the first. ShowMerged then swaps them for the new snack, which swells and
// shrinks for another 0.4.
Tweener ElementItemView::BuildMerge() {
    return Sequence(*this)
        .Append(ThereAndBack(leftAnim->Owner(), Channel::X, 0, -kHalvesApart))
        .Join(ThereAndBack(rightAnim->Owner(), Channel::X, 0, kHalvesApart))
        .AppendCallback({this, &ElementItemView::ShowMerged})
        .Append(ThereAndBack(*dragItem, Channel::Scale, 1, 1.2f))
        .Keep();
}

void ElementItemView::ShowHalves() {
    // The element already has its new level when this runs, so the halves show the one below: for
    // a new level 5 both show level 4, with its star.
    const int before = element->Level() - 1;
    for (const Ref<ui::Image>& half : {leftAnim, rightAnim}) {
        SpriteConfig::Instance().SetElementSprite(before, half);
        half->Owner().Child(0)->SetActive(HasStar(before));
    }
    leftAnim->Owner().Parent()->SetActive(true);
    dragItem->SetActive(false);
}

void ElementItemView::ShowMerged() {
    leftAnim->Owner().Parent()->SetActive(false);
    UpdateLevel();
    UpdateState();
    EffectConfig::Instance().MergeEffect(Owner());
    AudioManager::PlayClip(Clip::合成);
}

// Call it after SetData, which would kill the glide and put the snack straight home. The start is
// a world position, while the glide ends at the local zero of the snack's parent.
void ElementItemView::ShowExchangeAnim(Vec3 position) {
    dragItem->SetPosition(position);
    gliding = Animate::MoveLocal(*dragItem, {}, 0.3f);
    // A box that has only changed places does not drop in again.
    Animator& box = *boxingObj->GetComponent<Animator>();
    box.Sample(box.CurrentLength());
    box.SetEnabled(false);
}

void ElementItemView::OnLifted() {
    // A glide still running would pull the snack back against the drag.
    gliding.Kill();
    backImage->Owner().SetActive(true);
    AddCanvas(*dragItem, kDraggedOrder);
    dragEffect = EffectConfig::Instance().DragElementEffect(dragItem);
    Dispatch(InputEvent::OnBeginDrag, element);
}

// Undoes what OnLifted did, and dispatches last because handlers may give this view another
// element.
void ElementItemView::OnPutDown() {
    dragItem->SetLocalPosition({});
    RemoveCanvas(*dragItem);
    backImage->Owner().SetActive(false);
    DeSpawn(std::exchange(dragEffect, {}));
    Dispatch(InputEvent::OnEndDrag, element);
}

// Marks a snack that the dragged one could merge with: another element, of the same level and
// idle.
void ElementItemView::OnElementBeginDrag(const Element& dragged) {
    if (warningObj && element && element != &dragged && element->Level() == dragged.Level() &&
        element->state() == Element::State::Idle) {
        warningObj->SetActive(true);
    }
}

void ElementItemView::HideHint() {
    if (warningObj) {
        warningObj->SetActive(false);
    }
}

void ElementItemView::AutoSoldElement(const Element& sold) {
    // Compares levels, not elements, so each listening view that shows this level asks for its own
    // element to be deleted.
    if (element && element->Level() == sold.Level()) {
        DeleteElement();
    }
}

// The rules may unbind this view while they handle an event, so each is given a pointer of its own.

void ElementItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    Dispatch(InputEvent::OnClickTableElement, element->shared_from_this());
}

// Needs a bound element, which AutoSoldElement checks before it calls.
void ElementItemView::DeleteElement() const {
    Dispatch(InputEvent::DeleteElement, element->shared_from_this());
}

void ElementItemView::MoveToTableSlot(TableSlot& slot) const {
    Dispatch(InputEvent::DropElementToTableSlot, element->shared_from_this(), slot);
}

void ElementItemView::MoveToShelfSlot(ShelfSlot& slot) const {
    Dispatch(InputEvent::DropElementToShelf, element->shared_from_this(), slot);
}

void ElementItemView::MoveToLaunchPlatform(LaunchPlatform& platform) const {
    Dispatch(InputEvent::DropElementToLaunchPlatform, element->shared_from_this(), platform);
}

}  // namespace fendrake

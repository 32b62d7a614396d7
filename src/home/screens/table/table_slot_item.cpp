/*
 * Maps the model's table slots onto the places laid out in the scene. The controller numbers its
 * child places and hands the slot of the same index to each; places beyond the last slot get a
 * video offer or a lock. Each place then follows its slot through OnElementChange and passes the
 * element on to the one view it spawned. Drops go the other way, through the dropped view to the
 * model, and the result returns as events that redraw the places.
 */
#include "home/screens/table/table_slot_item.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/screens/table/element_item_view.h"
#include "home/screens/widgets/ad_buttons.h"
#include "services/ads/ad_interface.h"
#include "shop/presentation/extend.h"
#include "shop/table/game_model.h"

namespace fendrake {
namespace {

// The click report and the video request share this name.
constexpr std::string_view kPlacement = "AddTableSlot";

}  // namespace

void TableSlotItem::Describe(Type<TableSlotItem>& type) {
    using Self = TableSlotItem;
    type.Extends<GameBehaviour>().Field("pos", &Self::pos).Field("elementTemplate", &Self::elementTemplate);
    type.Field("flag_Image", &Self::flag_Image).Field("isExtra", &Self::isExtra);
    type.Listen(InputEvent::OnBeginDrag, "OnBeginDrag", &Self::OnBeginDrag)
        .Listen(InputEvent::OnEndDrag, "OnEndDrag", &Self::OnEndDrag);
}

void TableSlotItem::OnCreate() {
    GameBehaviour::OnCreate();
    // Spawned once and reused for whatever the slot holds; it stays hidden until UpdateView finds
    // an element.
    curElement = Spawn<ElementItemView>(elementTemplate, pos);
    Extend::ResetPosAndScale(curElement->Owner());
    curElement->Owner().SetActive(false);
}

void TableSlotItem::SetData(TableSlot& slot) {
    // The controller hands out all slots again on each of its updates. Binding the same one anew
    // would reset the element view and cut off its drag or animation.
    if (tableSlot == &slot) {
        return;
    }
    if (tableSlot) {
        tableSlot->OnElementChange.RemoveAll(*this);
    }
    tableSlot = slot;
    slot.OnElementChange += {this, &TableSlotItem::UpdateView};
    UpdateView();
}

// Needs tableSlot, which SetData assigns before it subscribes. An emptied slot resets the view
// before hiding it, so a hidden view holds no element.
void TableSlotItem::UpdateView() {
    if (const Ref<Element> element = tableSlot->element()) {
        curElement->Owner().SetActive(true);
        curElement->SetData(*element);
    } else {
        curElement->Reset();
        curElement->Owner().SetActive(false);
    }
}

void TableSlotItem::OnBeginDrag(const Element& dragged) {
    // A place beyond the last slot has no tableSlot, yet it may hear the event too.
    const Ref<Element> own = tableSlot ? tableSlot->element() : nullptr;
    flag_Image->SetEnabled(own && own != &dragged && own->Level() == dragged.Level());
}

void TableSlotItem::OnEndDrag() {
    flag_Image->SetEnabled(false);
}

void TableSlotItem::OnDrop(SceneObject& obj, ui::PointerEventData& /*eventData*/) {
    // Objects without an element view are ignored, and so is a snack dropped back on its own
    // place.
    if (const Ref<ElementItemView> view = obj.GetComponent<ElementItemView>(); view && view != curElement) {
        view->MoveToTableSlot(*tableSlot);
    }
}

void TableSlotItemController::Describe(Type<TableSlotItemController>& type) {
    using Self = TableSlotItemController;
    type.Extends<GameBehaviour>().Field("identity", &Self::identity).Field("addbtns", &Self::addbtns);
    type.Listen(GameEvent::OnAddTableSlot, "UpdateView", &Self::UpdateView)
        .Listen(GameEvent::OnElementMaxLevelUpdate, "UpdateView", &Self::UpdateView);
    type.Listen(GameEvent::OnExchangeElement, "OnElementMoved", &Self::OnElementMoved);
}

void TableSlotItemController::OnCreate() {
    GameBehaviour::OnCreate();
    slotItems = TransformExtend::GetChilds<TableSlotItem>(Owner());
    for (std::size_t index = 0; index < slotItems.size(); ++index) {
        Identity& own = slotItems[index]->Owner().AddComponent<ViewIdentity>()->identity;
        // The shared identity is copied first, as the copy would overwrite a localID set before
        // it. The places get "0", "1" and so on, in child order.
        own = identity;
        own.localID = fmt::to_string(index);
    }
}

// Slots come first, then offers, then locks. With 12 places, 8 slots of which 1 is extra, 2 offers
// and 3 locks, places 0 to 7 show slots, 8 and 9 offers, and 10 and 11 the locks with index 1 and
// 2. A negative number of offers counts as none.
void TableSlotItemController::UpdateView() {
    ClearStandIns();
    const std::vector<Ref<TableSlot>> slots = GetModel<GameModel>().tableSlots();
    int offers = GetAdBtnCount();
    // The first locks stand for the extra slots.
    auto lock = static_cast<std::size_t>(std::ranges::count_if(slots, [](const auto& slot) { return slot->isExtra; }));
    for (std::size_t index = 0; index < slotItems.size(); ++index) {
        SceneObject& place = slotItems[index]->Owner();
        place.SetActive(index < slots.size());
        if (index < slots.size()) {
            slotItems[index]->SetData(*slots[index]);
        } else if (offers > 0) {
            AddAdButton(place.Position());
            --offers;
        } else if (lock < addbtns.size()) {
            addbtns[lock]->SetPosition(place.Position());
            addbtns[lock]->SetActive(true);
            ++lock;
        }
    }
}

// The video buttons are spawned anew for each update and so despawned here, while the locks belong
// to the scene and are only hidden.
void TableSlotItemController::ClearStandIns() {
    for (const Ref<SceneObject>& button : std::exchange(ADBtns, {})) {
        DeSpawn(button);
    }
    for (const Ref<SceneObject>& lock : addbtns) {
        lock->SetActive(false);
    }
}

void TableSlotItemController::AddAdButton(Vec3 position) {
    SceneObject& button = *ADBtns.emplace_back(Spawn("Prefabs/Scene/Entitys/AdTableSlotBtn", Owner()));
    button.SetPosition(position);
    button.GetComponent<ui::Button>()->onClick.AddOnce({this, &TableSlotItemController::OnClickADBtn});
}

// Takes the normal slots, the extra slots and the places still to come as level rewards from all
// places. With 12 places, 6 normal slots and, say, 2 extra, 4 are free; if higher levels will give
// 3, one is left to offer.
int TableSlotItemController::GetAdBtnCount() const {
    const GameModel& game = GetModel<GameModel>();
    const int free =
        static_cast<int>(std::ssize(slotItems) - std::ssize(game.normaltableSlots)) - GameModel::kExtraSlots;
    int reward = 0;
    for (const ElemtValue& row : GetConfig<ElemtValueCfg>()->Rows()) {
        reward += row.id > game.MaxElementLevel ? row.PlaceReward : 0;
    }
    Log::Info("level={} rewardNum = {}  freeNum = {} adNum = {}", game.MaxElementLevel, reward, free, free - reward);
    return free - reward;
}

void TableSlotItemController::OnClickADBtn() {
    ReportVideoButton(kPlacement, "Click");
    // The callback captures nothing, so it does not depend on this controller still being there
    // when the video ends.
    ADInterface::ShowRewardedVideo(kPlacement, [] { GetModel<GameModel>().AddTableSlot(); });
}

// Compares addresses, so it finds only a slot that SetData has bound; otherwise the result is
// empty.
Ref<TableSlotItem> TableSlotItemController::ViewOf(const TableSlot& slot) const {
    const auto found = std::ranges::find_if(slotItems, [&](const auto& item) { return item->tableSlot == &slot; });
    return found == slotItems.end() ? Ref<TableSlotItem>() : *found;
}

Ref<TableSlotItem> TableSlotItemController::FindTableSlotByElement(const Element& element) const {
    const Ref<TableSlot> slot = GetModel<GameModel>().FindTableSlotByElement(element);
    return slot ? ViewOf(*slot) : Ref<TableSlotItem>();
}

// Each place already shows its new element, so each view starts from the other place and glides
// home. Both slots must be bound to places here, since the results of ViewOf are dereferenced at
// once.
void TableSlotItemController::OnElementMoved(const TableSlot& slot1, const TableSlot& slot2) {
    const TableSlotItem& first = *ViewOf(slot1);
    const TableSlotItem& second = *ViewOf(slot2);
    first.curElement->ShowExchangeAnim(second.pos->Position());
    second.curElement->ShowExchangeAnim(first.pos->Position());
}

}  // namespace fendrake

#include "home/screens/widgets/price_text.h"

#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"
#include "shop/presentation/extend.h"
#include "shop/purse/state_model.h"

namespace fendrake {

void PriceTextCtr::Describe(Type<PriceTextCtr>& description) {
    description.Extends<GameBehaviour>().Field("shortColor", &PriceTextCtr::shortColor);
    description.Listen(GameStateEvent::OnMoneyUpdate, "UpdateView", &PriceTextCtr::UpdateView);
    description.Listen("LoginWithPublishPermissions", "UpdateView", &PriceTextCtr::UpdateView);
}

void PriceTextCtr::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateView();
}

void PriceTextCtr::SetValue(BuyType currency, double price, bool colorWhenShort) {
    type = currency;
    value = price;
    setColor = colorWhenShort;
    UpdateView();
}

void PriceTextCtr::SetText(std::string words) {
    value.reset();
    Write(std::move(words), false);
}

void PriceTextCtr::UpdateView() {
    if (value) {
        Write(type == BuyType::Glod ? Extend::NumberToString(*value) : Zanvo::ValueText(*value), setColor && IsShort());
    }
}

bool PriceTextCtr::IsShort() const {
    const StateModel& purse = GetModel<StateModel>();
    if (type == BuyType::Glod) {
        return purse.CurrentMoney.Value() < ToMoney(*value);
    }
    return type == BuyType::Dimond && static_cast<double>(purse.Diamond) < *value;
}

void PriceTextCtr::Write(std::string words, bool isShort) {
    ui::Text& text = *GetComponent<ui::Text>();
    color = color.value_or(text.color);
    text.color = isShort ? shortColor : *color;
    text.SetText(std::move(words));
}

}  // namespace fendrake

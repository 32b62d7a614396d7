/*
 * Keeps a price and its colour up to date with the purse. SetValue stores the price and UpdateView
 * writes it, again on each money event and whenever the object is enabled, since events are heard
 * only while it is active. Text is reached through OwnText, which remembers the original colour
 * before anything can change it.
 */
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
    // Dropping the price makes later money events return early in UpdateView, so they cannot write
    // over the words.
    value.reset();
    ui::Text& text = OwnText();
    text.color = *color;
    text.SetText(std::move(words));
}

void PriceTextCtr::UpdateView() {
    if (!value) {
        return;
    }
    ui::Text& text = OwnText();
    text.SetText(type == BuyType::Glod ? Extend::NumberToString(*value) : Zanvo::ValueText(*value));
    if (!setColor) {
        text.color = *color;
    } else if (type == BuyType::Glod || type == BuyType::Dimond) {
        text.color = IsShort() ? shortColor : *color;
    }
    // A price in any other currency keeps whatever colour its text has.
}

// Needs a price to be set, and treats any currency but gold as diamonds, so UpdateView checks both
// first. A price equal to the purse is not short.
bool PriceTextCtr::IsShort() const {
    const StateModel& purse = GetModel<StateModel>();
    if (type == BuyType::Glod) {
        return purse.CurrentMoney.Value() < ToMoney(*value);
    }
    return static_cast<double>(purse.Diamond) < *value;
}

ui::Text& PriceTextCtr::OwnText() {
    ui::Text& text = *GetComponent<ui::Text>();
    // Only the first call takes the text's colour. A later one could find `shortColor` there and
    // would keep that as the original.
    color = color.value_or(text.color);
    return text;
}

}  // namespace fendrake

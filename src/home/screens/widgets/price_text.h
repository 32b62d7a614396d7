#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/core/color.h"
#include "engine/ui/forward.h"
#include "shop/store/store_model.h"

namespace fendrake {

/// Writes a price into the text on its object, in red while the player cannot pay it.
class PriceTextCtr : public GameBehaviour {
public:
    static void Describe(Type<PriceTextCtr>& description);

    bool ListenEventOnlyActive() const override { return true; }

    void SetValue(BuyType currency, double price, bool colorWhenShort = true);
    /// Words in place of a price.
    void SetText(std::string words);
    void UpdateView();

private:
    void OnEnable() override;
    /// Of gold or diamonds.
    bool IsShort() const;
    /// Keeps its colour on first use.
    ui::Text& OwnText();

    Color shortColor = Color::FromRgba(0xff8478ff);

    /// The text's own, kept when it is first written.
    std::optional<Color> color;
    BuyType type = BuyType::Glod;
    /// Nothing while it shows words.
    std::optional<double> value;
    bool setColor = false;
};

}  // namespace fendrake

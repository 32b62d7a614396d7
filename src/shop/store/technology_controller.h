#pragma once

#include "app/model/controller.h"
#include "shop/store/technology_model.h"

namespace fendrake {

class TechnologyController : public Controller<TechnologyController> {
public:
    static void Describe(Type<TechnologyController>& type);

    /// Answers InputEvent::BuyTechnology. Only the next level of a technology can be bought.
    void OnBuyTechnology(const TechnologyValue& row);
};

}  // namespace fendrake

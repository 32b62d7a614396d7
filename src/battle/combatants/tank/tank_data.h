#pragma once

#include "battle/combatants/parts/character_data.h"

namespace fendrake::Volleron {

/// A tank; its ID is the level of the snack that rides it.
class TankData : public CharacterData {
public:
    /// With that element's power, rate of fire and bullets, and no props.
    static std::shared_ptr<TankData> OfElement(int level);

    std::string_view Type() const override { return "Tank"; }
    /// "Tank/Tank_07".
    std::string TemplatePath() const override;
};

}  // namespace fendrake::Volleron

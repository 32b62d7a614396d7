#pragma once

#include "app/config/script_config.h"
#include "engine/localization/term.h"
#include "shop/rewards/reward_model.h"

namespace engine::ui {
class Text;
}

namespace fendrake {

/// The words for the shop's things. A text set through it follows a change of language.
class TextConfig : public BaseScriptConfig<TextConfig> {
public:
    static void Describe(Type<TextConfig>& type);

    /// The term itself when there is no translation.
    static std::string GetTranslation(std::string_view term);
    static void SetTextTerm(ui::Text& text, std::string_view term, const TermParameters& pairs = {});
    static void SetParam(ui::Text& text, const TermParameters& pairs);

    static void GetLevelString(ui::Text& text, int level);
    static void SetLevelText(Ref<ui::Text> text, int level);
    static void SetVersionText(ui::Text& text);
    static void SetSnacksTerm(ui::Text& text, int level);
    void SetRewardDes(ui::Text& text, const RewardData& reward) const;

    /// Each takes the parameter "value". A skin goes by its own name.
    OrderedMap<RewardType, Term> rewardDesDic;
};

}  // namespace fendrake

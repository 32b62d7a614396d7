/*
 * Sets the shop's texts by term and parameters instead of by finished strings. Levels, the
 * version, snack names and reward descriptions each pick their term here, and snacks and skins
 * read theirs from a table row. When a row or description is not found, the text is left as it
 * was.
 */
#include "shop/presentation/text_config.h"

#include "app/config/reward_tables.h"
#include "app/config/shop_tables.h"
#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"
#include "framework/core/util/value_text.h"
#include "shop/presentation/extend.h"

namespace fendrake {
namespace {

// The amount as the player reads it. Buffs give an empty string, and only Glod is shortened: 1234
// becomes 1.23 with the translated suffix for thousands, while other types are written by
// ValueText.
std::string AmountOf(const RewardData& reward) {
    if (reward.type == RewardType::EarningBuff || reward.type == RewardType::SpeedBuff) {
        return {};
    }
    return reward.type == RewardType::Glod ? Extend::NumberToString(reward.value) : Zanvo::ValueText(reward.value);
}

}  // namespace

void TextConfig::Describe(Type<TextConfig>& type) {
    type.Extends<Asset>().Field("rewardDesDic", &TextConfig::rewardDesDic);
}

std::string TextConfig::GetTranslation(std::string_view term) {
    return Localization::Translate(term);
}

void TextConfig::SetTextTerm(ui::Text& text, std::string_view term, const TermParameters& pairs) {
    text.SetTerm(term, pairs);
}

// Changes the parameters one by one and leaves the term alone, so the text should already have its
// term.
void TextConfig::SetParam(ui::Text& text, const TermParameters& pairs) {
    for (const TermParameter& parameter : pairs) {
        text.SetParameter(parameter);
    }
}

void TextConfig::GetLevelString(ui::Text& text, int level) {
    text.SetTerm("multi_CannonLevel", {{"CannonLevel", level}});
}

void TextConfig::SetLevelText(Ref<ui::Text> text, int level) {
    if (text) {
        GetLevelString(*text, level);
    }
}

void TextConfig::SetVersionText(ui::Text& text) {
    text.SetTerm("multi_Version", {{"version", Platform::Current().version}});
}

void TextConfig::SetSnacksTerm(ui::Text& text, int level) {
    if (const Ref<const ElemtValue> row = GetRow<ElemtValueCfg>(level)) {
        text.SetTerm(row->name_keys);
    }
}

void TextConfig::SetRewardDes(ui::Text& text, const RewardData& reward) const {
    if (reward.type == RewardType::Avatar) {
        // The value of a skin reward is the uid of its row, so it is not shown as an amount.
        if (const Ref<const AvatarInfo> skin = GetRow<AvatarInfoCfg>(Truncate(reward.value))) {
            text.SetTerm(skin->name_Keys);
        }
    } else if (rewardDesDic.contains(reward.type)) {
        text.SetTerm(rewardDesDic.at(reward.type), {{"value", AmountOf(reward)}});
    }
}

}  // namespace fendrake

/*
 * Looks up a shop level's configuration, its technology rows and the lowest snack level it lists.
 */
#include "shop/store/shop_level_data.h"

namespace fendrake {
namespace {

constexpr int kEarlierLevelsOnSale = 5;

}  // namespace

ShopLevelData::ShopLevelData(int level)
    : StoreLevelInfo(GetRow<StoreLevelInfoCfg>(level)),
      DiscountVo(TechnologyModel::GetTechnologyVo(TechnologyType::Discount, StoreLevelInfo->DiscountLv)),
      EarningVo(TechnologyModel::GetTechnologyVo(TechnologyType::Earnings, StoreLevelInfo->EarningLv)) {
    if (level > 1) {
        // After a level with a limit of 12 the list starts at 7; after one of 4, at 1.
        MinSnackLv = std::max(1, GetRow<StoreLevelInfoCfg>(level - 1)->MaxSnackLv - kEarlierLevelsOnSale);
    }
}

}  // namespace fendrake

/*
 * Finds technology rows by type and level, and saves the levels bought.
 */
#include "shop/store/technology_model.h"

namespace fendrake {

void TechnologyModel::Describe(Type<TechnologyModel>& type) {
    type.SavedAs("TechnologyModel");
    type.Extends<Model>().Saved("curLevels", &TechnologyModel::curLevels);
}

TechnologyModel::Row TechnologyModel::GetTechnologyVo(TechnologyType type, int level) {
    return GetConfig<TechnologyValueCfg>()->Find(
        [=](const TechnologyValue& row) { return TypeOf(row) == type && row.Level == level; });
}

std::vector<TechnologyModel::Row> TechnologyModel::GetCurTechnologys() const {
    std::vector<Row> rows;
    for (const auto& [type, level] : curLevels) {
        // A technology at level 0 has no row and is left out, so the result can be shorter than
        // curLevels.
        if (const Row row = GetTechnologyVo(type, level)) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace fendrake

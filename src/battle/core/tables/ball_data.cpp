/*
 * Draws a number for a level from a CSV table that is loaded on the first request. GetData loads
 * it, picks the column by level and then draws among that column's filled cells; without a table
 * or rows it returns 0.
 */
#include "battle/core/tables/ball_data.h"

#include "engine/assets/resources.h"
#include "engine/core/per_engine.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake::Volleron {

void BallData::Load() {
    if (table) {
        return;
    }
    // A missing or empty file leaves table unset, so the next request tries again.
    if (const Ref<TextAsset> file = Resources::Load<TextAsset>("Equipment/CreateBall"); file && !file->text.empty()) {
        table = CSVFileHelper::CSV2DataTable(file->text);
    }
}

float BallData::GetData(int level) {
    BallData& data = PerEngine<BallData>();
    data.Load();
    return !data.table || data.table->rows.empty() ? 0 : data.GetMod(data.SelectLevel(level));
}

int BallData::GetNum(std::size_t column) const {
    return ParseNumber<int>(table->columns.at(column)).value();
}

std::size_t BallData::SelectLevel(int level) const {
    // The headings are upper bounds: with 10, 20 and 30, level 15 takes column 2. The search
    // starts at 1 because column 0 holds the weights.
    for (std::size_t column = 1; column < table->columns.size(); ++column) {
        if (level <= GetNum(column)) {
            return column;
        }
    }
    return 1;
}

float BallData::GetMod(std::size_t column) const {
    std::vector<float> values;
    std::vector<float> weights;
    for (const std::vector<std::string>& row : table->rows) {
        // An empty cell drops the row's weight too, which keeps the two lists aligned.
        if (!row[column].empty()) {
            values.push_back(ParseNumber<float>(row[column]).value());
            weights.push_back(ParseNumber<float>(row[0]).value());
        }
    }
    return Zanvo::RandUtil::Random(values, weights);
}

}  // namespace fendrake::Volleron

#pragma once

#include "app/app.h"
#include "engine/assets/asset.h"

namespace fendrake {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

/// The file's rows, blank lines aside. A cell in double quotes may hold commas, line ends and doubled quotes.
std::vector<CsvRow> ParseCsv(const TextAsset& file);

}  // namespace fendrake

/*
 * Splits CSV text into rows of cells in one pass over the characters, with a flag for being inside
 * quotes.
 */
#include "app/config/csv.h"

namespace fendrake {

std::vector<CsvRow> ParseCsv(const TextAsset& file) {
    std::vector<CsvRow> rows{{1, {""}}};
    int line = 1;
    bool quoted = false;
    char previous = 0;
    for (const char character : file.text) {
        line += character == '\n';
        std::string& cell = rows.back().cells.back();
        if (character == '"') {
            quoted = !quoted;
            // A doubled quote closes and reopens the quotation, and the reopening adds one quote:
            // "a""b" gives a"b, while "" alone gives an empty cell.
            cell += quoted && previous == '"' ? "\"" : "";
        } else if (!quoted && character == ',') {
            rows.back().cells.emplace_back();
        } else if (!quoted && character == '\n') {
            rows.push_back({line, {""}});
        } else if (character != '\r') {
            cell += character;
        }
        previous = character;
    }
    // Checked before blank rows are erased, so that rows.back() is still the row with the open
    // quotation.
    if (quoted) {
        throw AssetError(file.file.native(), rows.back().line, "a quotation is not closed");
    }
    std::erase_if(rows, [](const CsvRow& row) { return row.cells.size() == 1 && row.cells[0].empty(); });
    return rows;
}

}  // namespace fendrake

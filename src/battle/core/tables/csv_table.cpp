/*
 * Turns CSV text into a CsvTable, writes a table back to disk, and copies single rows into
 * reflected objects. The first line of the text gives the column names, and later lines become
 * rows of that same width. OverrideObject relies on this equal width when it indexes a row by
 * column number. It matches columns to fields by name and hands each filled cell to ParseValue,
 * which tidies the text before the field's own type reads it.
 */
#include "battle/core/tables/csv_table.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace fendrake::Volleron {

namespace {

// Marks a file as UTF-8. SaveCSV writes it first, and CSV2DataTableByPath cuts it off again, since
// it would otherwise become part of the first column's name.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string Quoted(const std::string& cell) {
    std::string doubled;
    for (const char character : cell) {
        doubled.append(character == '"' ? 2 : 1, character);
    }
    // A quote inside the cell is itself one of the characters searched for, so a cell with doubled
    // quotes is also wrapped: a"b becomes "a""b".
    return cell.find_first_of(",\"\r\n") == cell.npos ? doubled : '"' + doubled + '"';
}

}  // namespace

std::size_t CsvTable::ColumnIndex(std::string_view name) const {
    const auto found = std::ranges::find(columns, name);
    return found != columns.end() ? found - columns.begin()
                                  : throw std::out_of_range(fmt::format("the table has no column '{}'", name));
}

// The column is looked up anew for each row, so an unknown name throws only when the table has
// rows; an empty table gives an empty result.
std::vector<std::size_t> CsvTable::Select(std::string_view column, std::string_view text) const {
    std::vector<std::size_t> found;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (Cell(row, column) == text) {
            found.push_back(row);
        }
    }
    return found;
}

CsvTable CSVFileHelper::CSV2DataTable(std::string_view text) {
    std::string lines(text);
    // Makes \r\n, \n and a lone \r all end a line. The blank line that \r\n leaves behind is
    // dropped below, because its first cell is empty.
    std::ranges::replace(lines, '\r', '\n');
    CsvTable table;
    for (const std::string_view line : Split(lines, '\n')) {
        const std::vector<std::string_view> cells = Split(line, ',');
        if (table.columns.empty()) {
            table.columns.assign(cells.begin(), cells.end());
        } else if (!cells[0].empty()) {
            // The resize keeps each row as long as the header: under three columns, "1,2" gains an
            // empty third cell, and a fourth cell would be dropped.
            table.rows.emplace_back(cells.begin(), cells.end()).resize(table.columns.size());
        }
    }
    return table;
}

CsvTable CSVFileHelper::CSV2DataTableByPath(const std::filesystem::path& filePath) {
    const std::string text = ReadFile(filePath).value();
    return CSV2DataTable(std::string_view(text).substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

void CSVFileHelper::SaveCSV(const CsvTable& table, const std::filesystem::path& fullPath) {
    std::string text = fmt::format("{}{}\n", kByteOrderMark, fmt::join(table.columns, ","));
    for (std::vector<std::string> row : table.rows) {
        std::ranges::transform(row, row.begin(), Quoted);
        text += fmt::format("{}\n", fmt::join(row, ","));
    }
    WriteFile(fullPath, text);
}

bool CSVFileHelper::ParseValue(const ScalarType& type, std::string_view text, void* value) {
    // Strings are passed on untouched, so their leading and trailing spaces survive; other types
    // are trimmed first.
    if (type.id == typeid(std::string)) {
        return type.Parse(text, value);
    }
    std::string plain(Trim(text));
    if (type.id == typeid(bool)) {
        // Lets TRUE or True be read like true. The letter is taken as unsigned because
        // std::tolower is undefined for negative values.
        std::ranges::transform(plain, plain.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return type.Parse(plain, value);
    }
    // A number may carry its sign, also a plus.
    return type.Parse(std::string_view(plain).substr(plain.starts_with('+') ? 1 : 0), value);
}

void CSVFileHelper::OverrideObject(const CsvTable& table, const ClassType& type, void* instance, std::size_t lineNum) {
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        const FieldInfo* field = type.FindField(table.columns[column]);
        const std::string& cell = table.rows.at(lineNum)[column];
        // A column without a matching field is passed over in silence, and an empty cell leaves
        // the field at the value it already has.
        if (!field || cell.empty()) {
            continue;
        }
        const auto* scalar = dynamic_cast<const ScalarType*>(&field->type());
        if (!scalar || !ParseValue(*scalar, cell, field->In(instance))) {
            Log::Error("can't override value : {}", field->name);
        }
    }
}

}  // namespace fendrake::Volleron

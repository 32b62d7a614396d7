#pragma once

#include <filesystem>

#include "app/app.h"
#include "engine/reflect/type.h"

namespace fendrake::Volleron {

/// Rows of text cells under named columns.
struct CsvTable {
    /// Throws when there is no such column.
    std::size_t ColumnIndex(std::string_view name) const;
    const std::string& Cell(std::size_t row, std::string_view column) const {
        return rows.at(row)[ColumnIndex(column)];
    }
    /// The indexes of the rows that have that text in that column.
    std::vector<std::size_t> Select(std::string_view column, std::string_view text) const;

    std::vector<std::string> columns;
    /// Each as long as `columns`.
    std::vector<std::vector<std::string>> rows;
};

/// The battle's per-level tables, which know no quoting: a comma always separates.
namespace CSVFileHelper {

/// A line whose first cell is empty is skipped.
CsvTable CSV2DataTable(std::string_view text);
CsvTable CSV2DataTableByPath(const std::filesystem::path& filePath);
void SaveCSV(const CsvTable& table, const std::filesystem::path& fullPath);

/// Copies a row's filled cells into the fields named like their columns. A cell that does not fit is logged.
void OverrideObject(const CsvTable& table, const ClassType& type, void* instance, std::size_t lineNum);
bool ParseValue(const ScalarType& type, std::string_view text, void* value);

}  // namespace CSVFileHelper

/// One T for each row of a CSV text.
template <class T>
struct LevelDatas : std::vector<T> {
    explicit LevelDatas(std::string_view text) {
        const CsvTable table = CSVFileHelper::CSV2DataTable(text);
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            CSVFileHelper::OverrideObject(table, ClassOf<T>(), &this->emplace_back(), row);
        }
    }

    /// Levels count from 1; one beyond the table gives its nearest row, and an empty table null.
    const T* AtLevel(int level) const {
        return this->empty() ? nullptr : &(*this)[std::clamp<std::size_t>(std::max(level, 1), 1, this->size()) - 1];
    }
};

struct TableData {
    explicit TableData(std::string_view text) : dataTable(CSVFileHelper::CSV2DataTable(text)) {}

    /// Rows count from 1, and columns from 0.
    template <class T>
    T GetValue(std::size_t x, std::size_t y) const {
        T value{};
        CSVFileHelper::ParseValue(ValueTypeOf<T>().template As<ScalarType>(), dataTable.rows.at(x - 1).at(y), &value);
        return value;
    }

    CsvTable dataTable;
};

}  // namespace fendrake::Volleron

/*
 * Turns a parsed CSV file into typed rows and finds them by id. Init matches the header to
 * described fields, fills one object for each later row, swaps it for a subclass object if a
 * subclass exists, and enters it in both datas and Dic. datas owns the rows in file order, while
 * Dic holds plain pointers to them.
 */
#include "app/config/config.h"

#include "app/config/csv.h"
#include "app/reflection/type_extend.h"
#include "engine/assets/xml_element.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"

namespace fendrake {
namespace {

std::vector<const FieldInfo*> ReadHeader(const ClassType& rowClass, const CsvRow& header, const XmlLocation& place) {
    std::vector<const FieldInfo*> columns;
    for (const std::string& name : header.cells) {
        const FieldInfo* column = rowClass.FindField(name);
        // A repeated column is refused because its later cell would overwrite the earlier one.
        if (!column || std::ranges::count(columns, column) > 0) {
            place.Fail("the column '{}' is {}", name, column ? "there twice" : "unknown");
        }
        columns.push_back(column);
    }
    return columns;
}

void ReadCells(IConfig& row, std::span<const FieldInfo* const> columns, const CsvRow& source,
               const XmlLocation& place) {
    // The loop below indexes the cells by column, so a shorter row would be read past its end.
    if (source.cells.size() != columns.size()) {
        place.Fail("{} cells stand under {} columns", source.cells.size(), columns.size());
    }
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const std::string& cell = source.cells[index];
        // An empty cell skips Parse and so leaves the field's default; any other text is parsed
        // straight into the field's place within the row.
        if (!cell.empty() && !columns[index]->type().As<ScalarType>().Parse(cell, columns[index]->In(AddressOf(row)))) {
            place.Fail("'{}' does not fit the column '{}'", cell, columns[index]->name);
        }
    }
}

/// A new row of the subclass, with the values of the plain one.
std::shared_ptr<IConfig> Override(const IConfig& row, const ClassType& subclass) {
    const auto replacement = std::static_pointer_cast<IConfig>(subclass.CreateShared());
    TypeExtend::OverrideValue(row, *replacement);
    Log::Debug("overrid config --->{}", subclass.name);
    return replacement;
}

}  // namespace

void ConfigBase::Init(const TextAsset& file) {
    const std::vector<CsvRow> rows = ParseCsv(file);
    // The header alone is a table without rows.
    if (rows.size() < 2) {
        return;
    }
    Log::Debug("Init config --->{}", RowClass().name);
    const std::vector<const ClassType*> subclasses = TypeExtend::GetSubTypes(RowClass());
    std::vector<const FieldInfo*> columns;
    for (const CsvRow& source : rows) {
        const XmlLocation place{file.file.native(), source.line};
        // True for the first row alone: a CsvRow has at least one cell, so ReadHeader yields at
        // least one column or fails.
        if (columns.empty()) {
            columns = ReadHeader(RowClass(), source, place);
            continue;
        }
        auto row = std::static_pointer_cast<IConfig>(RowClass().CreateShared());
        ReadCells(*row, columns, source, place);
        if (!subclasses.empty()) {
            // Just the first subclass is used. The id below is read from the replacement, so
            // OverrideValue has to carry it over.
            row = Override(*row, *subclasses.front());
        }
        // Rows without an id value keep id 0, so a second one of them fails here as a duplicate.
        if (!Dic.try_emplace(row->id, row.get()).second) {
            place.Fail("the id {} is there twice", row->id);
        }
        datas.push_back(row);
    }
}

const IConfig* ConfigBase::FindRow(int id) const {
    const auto found = Dic.find(id);
    return found == Dic.end() ? nullptr : found->second;
}

std::string TranslatedColumn(const std::string& key, const std::string& plain) {
    // Once the key is filled, the plain text is no longer a fallback here.
    return key.empty() ? plain : Localization::Translate(key);
}

}  // namespace fendrake

#pragma once

#include <ranges>
#include <unordered_map>

#include "app/app.h"
#include "engine/assets/asset.h"

namespace fendrake {

/// A row of a table. Its described fields are the columns.
struct IConfig : Object {
    static void Describe(Type<IConfig>& type) { type.Field("id", &IConfig::id); }

    int id = 0;
};

/// A read-only table of rows, in the order of its file.
class ConfigBase : public Object {
public:
    /// A column that the header leaves out, or an empty cell, keeps its default. Throws AssetError.
    void Init(const TextAsset& file);
    int Count() const { return static_cast<int>(datas.size()); }
    /// Its described fields are the table's columns.
    virtual const ClassType& RowClass() const = 0;

protected:
    const IConfig* FindRow(int id) const;

    std::vector<std::shared_ptr<const IConfig>> datas;

private:
    std::unordered_map<int, const IConfig*> Dic;
};

template <class RowType>
class Config : public ConfigBase {
public:
    using Row = RowType;

    /// Empty when there is no such row.
    Ref<const Row> operator[](int id) const { return static_cast<const Row*>(FindRow(id)); }

    auto Rows() const {
        return datas |
               std::views::transform([](const auto& row) -> const Row& { return static_cast<const Row&>(*row); });
    }

    template <class Predicate>
    Ref<const Row> Find(Predicate predicate) const {
        for (const Row& row : Rows()) {
            if (predicate(row)) {
                return row;
            }
        }
        return {};
    }

    const ClassType& RowClass() const override { return ClassOf<Row>(); }
};

/// The translation of a row's key column; its plain column when it has no key.
std::string TranslatedColumn(const std::string& key, const std::string& plain);

}  // namespace fendrake

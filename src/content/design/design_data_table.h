// A design table: its rows in file order and by id. The table that was last touched is its class's live one, and stays
// for the run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/design/design_rows.h"
#include "content/design/xml_reader.h"
#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class XmlElements;

// Any table, as the loaders see it.
class IDesignDataSingleton : public Asset {
public:
    // Makes this the live table of its class.
    virtual void Touch() = 0;
    // Builds the id map, unless a row with a positive id is in it already.
    void Init();

    // Appends the document's rows, through the description of the row class. A row without an integer id is passed
    // over.
    void ReadRows(const XmlElements& document);
    // The file's own names for attributes, from its ALIAS elements.
    void ReadAlias(const XmlElements& document);
    std::string GetAliasedName(const std::string& name) const;
    // The file's named bits, and those of them that a row's attributes name.
    void ReadFlags(const XmlElements& document);
    int SetFlags(const XmlAttributes& row) const;

    int GetMaxID() const { return MaxDataId; }
    std::vector<int> GetAllIDList() const;

    static void Describe(Type<IDesignDataSingleton>& type);

protected:
    // Of rows with one id, the last is the one in the map.
    virtual void OnInit();
    virtual std::string_view TagName() const = 0;
    virtual std::shared_ptr<DesignDataItem> MakeRow() const = 0;

    std::vector<std::shared_ptr<DesignDataItem>> DataList;
    OrderedMap<int, std::shared_ptr<DesignDataItem>> DataMap;

private:
    void ReadFields(DesignDataItem& row, const XmlAttributes& attributes) const;

    std::map<std::string, std::string> _aliases;
    std::map<std::string, int> _flags;
    int MaxDataId = 0;
};

// `Table` names the element of its rows as `kTagName`.
template <class Table, class Row>
class DesignDataTable : public IDesignDataSingleton {
public:
    using RowType = Row;
    using Rows = std::vector<std::shared_ptr<Row>>;

    // Null until a table of the class has been touched.
    static Table* Instance() { return PerRun<Live>().table.get(); }
    // The live table's row; null also when there is no such table.
    static std::shared_ptr<Row> Find(int id) { return Instance() ? Instance()->GetData(id) : nullptr; }

    void Touch() override { PerRun<Live>().table = SharedFrom(static_cast<Table&>(*this)); }

    std::shared_ptr<Row> GetData(int id) const {
        const auto found = DataMap.find(id);
        return found == DataMap.end() ? nullptr : std::static_pointer_cast<Row>(found->second);
    }
    // In file order.
    Rows rows() const {
        Rows typed;
        for (const auto& row : DataList) typed.push_back(std::static_pointer_cast<Row>(row));
        return typed;
    }

private:
    struct Live {
        std::shared_ptr<Table> table;
    };

    std::string_view TagName() const override { return Table::kTagName; }
    std::shared_ptr<DesignDataItem> MakeRow() const override { return std::make_shared<Row>(); }
};

}  // namespace kavrix

// Tables that the scripts build for themselves: rows of keys and values, staged with AddData and fixed with ReadDone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/asset.h"

namespace kavrix {

struct DesignItemLua : Object {
    int aIndex = 0;
    bool bString = false;
    std::string itemKey;
    int intValue = 0;
    std::string stringValue;

    static void Describe(Type<DesignItemLua>& type);
};

class DesignDataLua : public Object {
public:
    // Leaves itemPairList as it was; the item shows up there only after ReadDone.
    void AddData(std::shared_ptr<DesignItemLua> item) { _staged.push_back(std::move(item)); }
    // Replaces the list instead of extending it: add 3 items, finish, add 2, finish, and 2 remain.
    // The exchange also empties the staging list for the next round.
    void ReadDone() { itemPairList = std::exchange(_staged, {}); }

    int id = 0;
    std::vector<std::shared_ptr<DesignItemLua>> itemPairList;

    static void Describe(Type<DesignDataLua>& type);

private:
    std::vector<std::shared_ptr<DesignItemLua>> _staged;
};

class DesignLuaTable : public DataAsset {
public:
    void AddData(std::shared_ptr<DesignDataLua> row) { _staged.push_back(std::move(row)); }
    // Publishes the rows but does not finish them: each row needs its own ReadDone before its
    // items appear.
    void ReadDone() { DataList = std::exchange(_staged, {}); }

    std::vector<std::shared_ptr<DesignDataLua>> DataList;

    static void Describe(Type<DesignLuaTable>& type);

private:
    std::vector<std::shared_ptr<DesignDataLua>> _staged;
};

}  // namespace kavrix

/*
 * Registers three script-built table types with the reflection system, so that scripts can create
 * and fill them and their contents can be stored. Items go into a row and rows into a table; each
 * container takes its AddData calls first and ReadDone last.
 */
#include "content/design/design_lua_table.h"

#include "engine/reflect/type.h"

namespace kavrix {

void DesignItemLua::Describe(Type<DesignItemLua>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Field("aIndex", &DesignItemLua::aIndex, Stored | Script)
        .Field("bString", &DesignItemLua::bString, Stored | Script)
        .Field("itemKey", &DesignItemLua::itemKey, Stored | Script)
        .Field("intValue", &DesignItemLua::intValue, Stored | Script)
        .Field("stringValue", &DesignItemLua::stringValue, Stored | Script);
}

// The private staging list is not registered, so items wait there unseen and unstored until
// ReadDone runs.
void DesignDataLua::Describe(Type<DesignDataLua>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Field("id", &DesignDataLua::id, Stored | Script)
        .Field("itemPairList", &DesignDataLua::itemPairList, Stored | Script)
        .Method("AddData", &DesignDataLua::AddData)
        .Method("ReadDone", &DesignDataLua::ReadDone);
}

void DesignLuaTable::Describe(Type<DesignLuaTable>& type) {
    type.Extends<DataAsset>()
        .Constructor<>()
        .Field("DataList", &DesignLuaTable::DataList, Stored | Script)
        .Method("AddData", &DesignLuaTable::AddData)
        .Method("ReadDone", &DesignLuaTable::ReadDone);
}

}  // namespace kavrix

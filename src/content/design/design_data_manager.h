// Registers design tables and loads them: the few init tables from the built-in resources at start, the others from the
// design bundle, one for each call.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_info.h"

namespace kavrix {

class AssetBundleOP;

class DesignDataManager : public Object {
public:
    // Forgets the registrations; loaded tables stay.
    virtual void OnInit();

    // A class that is registered already is not added again. An asset table is found by the name of its class.
    template <class Table>
    void RegistInitDesignData(std::string filename) {
        Register(_InsideDesignTables, {&ClassOf<Table>(), std::move(filename)});
    }
    template <class Table>
    void RegistDesignData() {
        Register(_designTables, {&ClassOf<Table>()});
    }
    // Whether the design bundle's table of the class of this name is loaded: a table that is not registered never is.
    bool LoadsDesignTable(std::string_view className) const;

    // False, with the reason logged, when one of them is missing or not XML; none is usable then.
    bool LoadBasicDesignDataFromXML();

    bool LoadDesignDataFromBundle(std::shared_ptr<AssetBundleOP> bundle);
    // Answers the next index, or -1 past the last table. A table that the bundle lacks is passed over.
    int LoadDesignDataFromBundleIndex(int iIndex);
    void ReleaseDesignBundle() { _bundle = nullptr; }

    // Stores a text of a table's XML in `value`, which is of `type`: floats are thousandths, a colour is RRRGGGBBB, and
    // "0" is the empty text. False, and `value` as it was, when it does not convert.
    static bool ParseStringValue(const TypeInfo& type, std::string_view text, void* value);

    static void Describe(Type<DesignDataManager>& type);

private:
    struct Registration {
        const ClassInfo* dataType;
        std::string fileName;
    };

    static void Register(std::vector<Registration>& tables, Registration table);
    void ReadInitTables() const;

    std::vector<Registration> _InsideDesignTables;
    std::vector<Registration> _designTables;
    std::shared_ptr<AssetBundleOP> _bundle;
};

}  // namespace kavrix

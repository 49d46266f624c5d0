/*
 * Fills a table's rows from XML through reflection and indexes them by id. ReadRows takes the
 * aliases first, then the flag bits, then the rows, because each step uses what the one before it
 * collected. Init builds the id map from the rows present, so it belongs after the reading.
 * DataList keeps every row in file order, while DataMap shares the same row objects and has one
 * for each id.
 */
#include "content/design/design_data_table.h"

#include "content/design/design_data_manager.h"
#include "content/design/xml_elements.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Flags are written as bare hexadecimal digits, or with "0x".
std::optional<std::uint32_t> ParseBits(std::string_view text) {
    // Lowercasing comes before the prefix is removed, so " 0X1F " becomes "1f" and gives 31.
    return ParseInteger<std::uint32_t>(WithoutPrefix(ToLower(Trim(text)), "0x"), 16);
}

}  // namespace

void IDesignDataSingleton::Init() {
    // MaxDataId doubles as the mark that the map is built. A table without a positive id stays at
    // 0 and is built again on every call.
    if (MaxDataId == 0) OnInit();
}

void IDesignDataSingleton::OnInit() {
    MaxDataId = 0;
    DataMap.clear();
    DataMap.reserve(DataList.size());
    // For the ids 3, 7, 3 the map ends with two entries, 3 leads to the third row, and MaxDataId
    // is 7.
    for (const auto& row : DataList) {
        DataMap[row->id] = row;
        MaxDataId = std::max(MaxDataId, row->id);
    }
}

std::vector<int> IDesignDataSingleton::GetAllIDList() const {
    std::vector<int> ids;
    for (const auto& entry : DataMap) ids.push_back(entry.first);
    return ids;
}

void IDesignDataSingleton::ReadAlias(const XmlElements& document) {
    _aliases.clear();
    for (const XmlAttributes* aliases : document.Named("ALIAS")) {
        // When several ALIAS elements name the same attribute, the last one counts.
        for (const auto& [name, alias] : *aliases) _aliases[name] = alias;
    }
}

std::string IDesignDataSingleton::GetAliasedName(const std::string& name) const {
    const auto found = _aliases.find(name);
    // A name without an alias stands for itself, so a file needs no ALIAS elements at all.
    return found == _aliases.end() ? name : found->second;
}

void IDesignDataSingleton::ReadFlags(const XmlElements& document) {
    _flags.clear();
    // The element's own name may be aliased too, so ReadAlias has to run before this.
    for (const XmlAttributes* flag : document.Named(GetAliasedName("flag"))) {
        const std::string* name = FindAttribute(*flag, "__name__");
        const std::string* value = FindAttribute(*flag, "__value__");
        // A flag that lacks either attribute is passed over, whereas a value that does not parse
        // fails the whole file.
        if (!name || !value) continue;
        const auto bits = ParseBits(*value);
        if (!bits) throw std::runtime_error("flag " + *name + ": __value__ is not hexadecimal");
        // Parsed as unsigned so that a mask with the top bit, such as 80000000, is accepted; the
        // cast keeps its bits.
        _flags[*name] = static_cast<int>(*bits);
    }
}

int IDesignDataSingleton::SetFlags(const XmlAttributes& row) const {
    int bits = 0;
    for (const auto& [name, value] : _flags) {
        // The attribute's presence sets the bits, whatever its value. With flags of 1 and 4, a row
        // that has both attributes gets 5. Flag names are not looked up as aliases.
        if (row.contains(name)) bits |= value;
    }
    return bits;
}

void IDesignDataSingleton::ReadRows(const XmlElements& document) {
    if (!document.error().empty()) throw std::runtime_error("not well-formed XML: " + document.error());
    ReadAlias(document);
    ReadFlags(document);
    const std::string idName = GetAliasedName("id");
    for (const XmlAttributes* attributes : document.Named(TagName())) {
        const std::string* id = FindAttribute(*attributes, idName);
        // The id is checked before the row is made, so a row that is passed over leaves nothing in
        // DataList.
        if (id && ParseInteger(*id)) ReadFields(*DataList.emplace_back(MakeRow()), *attributes);
    }
}

void IDesignDataSingleton::ReadFields(DesignDataItem& row, const XmlAttributes& attributes) const {
    const auto textOf = [&](const std::string& name) { return FindAttribute(attributes, GetAliasedName(name)); };
    // An array is one attribute with commas, or an attribute for each place: "exp0", "exp1".
    const auto readArray = [&](const MemberInfo& field, void* array) {
        // The length comes from the new row's own array, not from the text. With three places,
        // "5,6" sets two and leaves the third at its default, and a fourth piece is ignored.
        const std::size_t length = field.type->list->size(array);
        const std::string* whole = textOf(field.name);
        const std::vector<std::string> pieces = whole ? Split(*whole, ',') : std::vector<std::string>();
        for (std::size_t i = 0; i < length; ++i) {
            // The place number is added before the alias lookup, so an alias for such an attribute
            // must be given for "exp0", not for "exp".
            const std::string* text = !whole              ? textOf(field.name + std::to_string(i))
                                      : i < pieces.size() ? &pieces[i]
                                                          : nullptr;
            // The answer is not looked at: a text that does not convert leaves the default in that
            // place.
            if (text) DesignDataManager::ParseStringValue(*field.type->element, *text, field.type->At(array, i));
        }
    };
    for (const MemberInfo* field : row.GetClass().storedMembers()) {
        void* value = field->Address(static_cast<Object*>(&row));
        if (field->type->kind == Kind::List) {
            readArray(*field, value);
        } else if (field->name == "_Flag_") {
            // This field is put together from the flag attributes and is not read from an
            // attribute of its own name.
            field->Set(&row, SetFlags(attributes));
        } else if (const std::string* text = textOf(field->name)) {
            // A field without an attribute, or with a text that does not convert, keeps the value
            // that MakeRow gave it.
            DesignDataManager::ParseStringValue(*field->type, *text, value);
        }
    }
}

void IDesignDataSingleton::Describe(Type<IDesignDataSingleton>& type) { type.Extends<Asset>().NativeOnly(); }

}  // namespace kavrix

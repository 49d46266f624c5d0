/*
 * Keeps two lists of registered tables and loads each list in its own way. Init tables are
 * created, filled from XML and indexed in one go. Design tables come as assets from the bundle,
 * one for each call: the caller stores the bundle first, then passes each answer back in as the
 * next index until it gets -1, which leaves room to draw progress in between. ParseStringValue
 * serves the row reader of the tables, which hands it one attribute text at a time.
 */
#include "content/design/design_data_manager.h"

#include <algorithm>

#include "content/bundles/asset_bundle_op.h"
#include "content/content_hooks.h"
#include "content/design/design_data_table.h"
#include "content/design/game_data.h"
#include "content/design/xml_elements.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr int kTableProgressText = 14;

// Does nothing, and answers false, for another type than T or a text that gave no number.
template <class T, class Number, class Convert = std::identity>
bool StoreAs(const TypeInfo& type, void* value, const std::optional<Number>& number, Convert convert = {}) {
    // Types are compared by address, so only the exact type matches; nothing is converted between
    // related types.
    if (&type != &TypeOf<T>() || !number) return false;
    *static_cast<T*>(value) = static_cast<T>(convert(*number));
    return true;
}

// Tables write fractions as whole numbers: 1500 gives 1.5.
float FromThousandths(int number) { return static_cast<float>(number) / 1000; }

Color FromDecimalGroups(int number) {
    // Cuts three decimal digits out of the number. For 255128000 the channels are 255, 128 and 0,
    // so red is 1, green about 0.5 and blue 0; alpha is always 1.
    const auto channel = [&](int unit) { return static_cast<float>(number / unit % 1000) / 255; };
    return {channel(1'000'000), channel(1000), channel(1), 1};
}

}  // namespace

bool DesignDataManager::ParseStringValue(const TypeInfo& type, std::string_view text, void* value) {
    // Only the exact text "0" becomes empty, as the comparison is made before trimming: " 0 " is
    // stored as "0".
    if (type.kind == Kind::Text) {
        *static_cast<std::string*>(value) = text == "0" ? "" : Trim(text);
        return true;
    }
    const std::optional<int> number = ParseInteger(text);
    // Each StoreAs refuses every type but its own, so at most one of them writes. The last two
    // parse the text again at their own width, because a number such as 3000000000 does not fit
    // the int above.
    return StoreAs<int>(type, value, number) || StoreAs<float>(type, value, number, FromThousandths) ||
           StoreAs<bool>(type, value, number) || StoreAs<std::uint8_t>(type, value, number) ||
           StoreAs<Color>(type, value, number, FromDecimalGroups) ||
           StoreAs<std::uint32_t>(type, value, ParseInteger<std::uint32_t>(text)) ||
           StoreAs<std::int64_t>(type, value, ParseInteger<std::int64_t>(text));
}

void DesignDataManager::OnInit() {
    _InsideDesignTables.clear();
    _designTables.clear();
}

void DesignDataManager::Register(std::vector<Registration>& tables, Registration table) {
    // Compares the class alone, so a second registration with another file name is dropped and the
    // first one stands. The order of the list is also the order of loading.
    if (std::ranges::count(tables, table.dataType, &Registration::dataType) == 0) tables.push_back(std::move(table));
}

bool DesignDataManager::LoadsDesignTable(std::string_view className) const {
    return std::ranges::any_of(_designTables,
                               [&](const Registration& table) { return table.dataType->name() == className; });
}

bool DesignDataManager::LoadBasicDesignDataFromXML() {
    try {
        ReadInitTables();
        return true;
    } catch (const std::exception& failure) {
        VQDebug::LogException(failure);
        return false;
    }
}

void DesignDataManager::ReadInitTables() const {
    std::vector<std::shared_ptr<IDesignDataSingleton>> tables;
    // All tables become live before any file is read, and tables[i] belongs to registration i,
    // which the next loop relies on.
    for (const Registration& registration : _InsideDesignTables) {
        const std::shared_ptr<Object> table = registration.dataType->Create();
        tables.emplace_back(std::static_pointer_cast<IDesignDataSingleton>(table))->Touch();
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string path = "InitDesigonData/" + _InsideDesignTables[i].fileName;
        const auto file = Resources::Load<TextAsset>(path);
        if (!file) throw std::runtime_error(path + " is missing");
        const XmlElements document(file->text());
        if (!document.error().empty()) throw std::runtime_error(path + ": " + document.error());
        tables[i]->ReadRows(document);
    }
    // A pass of its own, so that an OnInit that looks at another table finds its rows read. The
    // other table's id map is there only if that table was registered earlier.
    for (const auto& table : tables) table->Init();
}

bool DesignDataManager::LoadDesignDataFromBundle(std::shared_ptr<AssetBundleOP> bundle) {
    _bundle = std::move(bundle);
    return true;
}

int DesignDataManager::LoadDesignDataFromBundleIndex(int iIndex) {
    const int count = static_cast<int>(_designTables.size());
    // With three tables, the indices 0, 1 and 2 answer 1, 2 and 3, and 3 then answers -1.
    if (iIndex < 0 || iIndex >= count) return -1;
    const ClassInfo& tableClass = *_designTables[iIndex].dataType;

    // The text is content: one that is no format must not keep the tables from loading.
    Guarded("design table progress", [&] {
        ContentHooks::Instance().setBarText(Format(GameData::GetBasicUIText(kTableProgressText), iIndex + 1, count),
                                            "");
    });
    // The text counts from one, but the bar shows the tables finished before this one: index 2 of
    // 3 reads 3 of 3 at two thirds. The bar does not reach 1 here.
    ContentHooks::Instance().setBarProgress(static_cast<float>(iIndex) / static_cast<float>(count));

    // Asking for the class as well as the name is what the static cast below relies on.
    const std::shared_ptr<Asset> asset = _bundle ? _bundle->Load(tableClass.name(), tableClass) : nullptr;
    if (const auto table = std::static_pointer_cast<IDesignDataSingleton>(asset)) {
        // The table goes live first, so its own OnInit can already use the static lookups of its
        // class.
        table->Touch();
        table->Init();
    }
    return iIndex + 1;
}

void DesignDataManager::Describe(Type<DesignDataManager>& type) {
    type.Extends<Object>().Method("OnInit", &DesignDataManager::OnInit);
}

}  // namespace kavrix

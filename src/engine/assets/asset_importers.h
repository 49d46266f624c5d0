// How files become assets. Each folder adds the importers of its kinds when the engine starts, beside its types:
//
//     AssetImporters::Add(".png", [](AssetFile& file) -> AssetImporters::Finish {
//         auto pixels = std::make_shared<Pixels>(DecodePng(file.bytes));                  // on a worker thread
//         return [pixels](const AssetFile& file, AssetResolver&) {                        // on the main thread
//             return AssetList{MakeTexture(*pixels, file.settings())};
//         };
//     });
//
// Both halves report a bad file by throwing; the loader adds the file's name. The packer runs them too, as its check,
// so they must not need a window or a sound card.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_list.h"
#include "engine/base/bytes.h"
#include "engine/reflect/serializer.h"

namespace kavrix {

struct AssetFile {
    std::string path;  // within its bundle or the built-in resources
    std::string name;  // without folder and extension; assets that are left unnamed get it
    Bytes bytes;       // the importer may move them away

    // The parsed content of a file with a double JSON extension, such as ".mat.json"; null for other files.
    const Json& document() const { return *parsedDocument; }
    // The object in the file's sidecar, "x.png.meta.json"; an empty object when there is none.
    const Json& settings() const { return *parsedSettings; }

    std::shared_ptr<const Json> parsedDocument;
    std::shared_ptr<const Json> parsedSettings;
};

class AssetImporters {
public:
    // On the main thread: makes the file's assets, the main one first. The resolver answers the file's references.
    using Finish = std::function<AssetList(const AssetFile&, AssetResolver&)>;
    // On any thread, so it touches no per-run state and makes no Asset: does the slow part, and answers the rest.
    using Decode = std::function<Finish(AssetFile&)>;

    // `extension` begins with a dot; the longest that fits a file serves it.
    static void Add(std::string_view extension, Decode decode);
    // For a JSON kind, such as ".mat.json", whose only slow part is the parsing of its `document()`.
    static void AddDocument(std::string_view extension, Finish finish);
    // An asset that the engine makes itself, which content names as "engine:NAME". `get` should keep what it made.
    static void AddEngineAsset(std::string_view name, std::function<std::shared_ptr<Asset>()> get);

    struct Importer {
        std::string extension;
        Decode decode;
    };
    // Null for a file that is no asset.
    static std::shared_ptr<const Importer> For(std::string_view path);
    static std::shared_ptr<Asset> EngineAsset(std::string_view name);
};

}  // namespace kavrix

// Small kinds of asset for the tests of this folder, which stand in no need of a renderer.
#pragma once

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/asset_importers.h"
#include "engine/assets/async_operation.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"
#include "support/served_content.h"

namespace kavrix::test {

// "*.sheet" yields a sheet, and a piece of it for each name under "pieces" in its sidecar.
struct Sheet : Asset {
    static void Describe(Type<Sheet>& type) { type.Extends<Asset>(); }

    // The thread that ran the importer's first stage, which lets a test prove that decoding left
    // the main thread.
    std::thread::id decodedOn;
};

struct Piece : Asset {
    static void Describe(Type<Piece>& type) { type.Extends<Asset>(); }

    std::shared_ptr<Sheet> sheet;
};

struct Link : DataAsset {
    static void Describe(Type<Link>& type) {
        type.Extends<DataAsset>().Field("target", &Link::target, Stored).Field("count", &Link::count, Stored);
    }

    std::shared_ptr<Asset> target;
    int count = 0;
};

struct LinkUser : Behaviour {
    static void Describe(Type<LinkUser>& type) { type.Extends<Behaviour>().Field("target", &LinkUser::target, Stored); }

    std::shared_ptr<Asset> target;
};

// Gives the content of an asset file for a Link; count is left out and so stays 0.
inline std::string LinkTo(const std::string& reference) {
    return Json{{"type", "Test.Link"}, {"target", reference}}.dump();
}

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        TypeRegistry::Instance().Add<Sheet>("Test.Sheet").Add<Piece>("Test.Piece");
        TypeRegistry::Instance().Add<Link>("Test.Link").Add<LinkUser>("Test.LinkUser");
        // Import has two stages: this function checks the bytes, and the one it returns builds the
        // assets later. The thread is noted here, in the first stage, not when MakeSheet runs.
        AssetImporters::Add(".sheet", [](AssetFile& file) {
            if (file.bytes.empty()) throw std::runtime_error("the sheet is blank");
            return std::bind_front(MakeSheet, std::this_thread::get_id());
        });
    }

    // Runs frames until the operation is done, then returns it. It must still be unfinished on
    // entry, so the same operation cannot be awaited twice.
    template <class Operation>
    std::shared_ptr<Operation> Await(std::shared_ptr<Operation> operation) {
        EXPECT_FALSE(operation->isDone());
        EXPECT_TRUE(RunUntil([&] { return operation->isDone(); }));
        return operation;
    }

private:
    static AssetList MakeSheet(std::thread::id decodedOn, const AssetFile& file, AssetResolver&) {
        const auto sheet = std::make_shared<Sheet>();
        sheet->decodedOn = decodedOn;
        // The sheet comes first and its pieces follow in sidecar order, which tests rely on when
        // they pick by position.
        AssetList assets{sheet};
        // Without a list of pieces the sheet stands alone.
        for (const std::string& name : file.settings().value("pieces", std::vector<std::string>{})) {
            const auto piece = std::make_shared<Piece>();
            piece->SetName(name);
            piece->sheet = sheet;
            assets.push_back(piece);
        }
        return assets;
    }
};

}  // namespace kavrix::test

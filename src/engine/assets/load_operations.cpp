/*
 * Runs asset loads and single jobs as operations that are stepped until they end. A FileLoad has
 * the store decode its files ahead; its steps move finished files from _waiting to _decoded and
 * queue what those refer to. When none is waiting, it calls the load function it was given and
 * keeps the assets as its result. The two usual loads settle their list of files up front and wrap
 * the store's own loaders.
 */
#include "engine/assets/load_operations.h"

#include <set>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// The rest stands for the work on the main thread.
constexpr float kProgressWhenDecoded = 0.9f;

class FileLoad : public AssetRequest {
public:
    FileLoad(std::shared_ptr<OpenBundle> source, const std::vector<std::string>& files, std::function<AssetList()> load)
        : _source(std::move(source)), _load(std::move(load)) {
        // Without a source nothing is queued, and the first Step gives up.
        if (!_source) return;
        _timesUnloaded = _source->store->timesUnloaded();
        for (const std::string& file : files) Decode({_source->store, file});
    }

private:
    struct Decoding {
        std::shared_ptr<AssetStore> store;
        std::shared_ptr<const DecodedFile> file;
    };

    void Decode(const AssetStore::Location& location) {
        // Marked before it is decoded, so files that refer to each other in a circle are queued
        // once. The store is part of the key, since two stores may hold the same path.
        if (!_seen.emplace(location.store, location.path).second) return;
        if (auto file = location.store->DecodeAhead(location.path))
            _waiting.push_back({location.store, std::move(file)});
    }

    void FollowReferences(const Decoding& decoding) {
        for (const AssetReference& reference : decoding.file->possibleReferences) {
            // The location may lie in another store than the file that refers to it; a reference
            // that is not found is passed over.
            if (const auto location = decoding.store->Locate(reference)) Decode(*location);
        }
    }

    bool Step() override {
        if (!_source || _source->store->timesUnloaded() != _timesUnloaded) {
            ReportGivenUp("The bundle has been unloaded");
            return true;
        }
        // The list is taken out first, because Decode appends to _waiting while this loop runs.
        for (Decoding& decoding : std::exchange(_waiting, {})) {
            if (decoding.file->isDone) FollowReferences(decoding);
            (decoding.file->isDone ? _decoded : _waiting).push_back(std::move(decoding));
        }
        // Tested after the loop, as references just followed may have added new files.
        if (_waiting.empty()) {
            _assets = _load();
            return true;
        }
        const auto decoded = static_cast<float>(_decoded.size());
        // With 3 files decoded and 1 waiting this reports 0.9 * 3 / 4 = 0.675. The share can fall
        // when newly found references join the waiting files.
        ReportProgress(kProgressWhenDecoded * decoded / (decoded + static_cast<float>(_waiting.size())));
        return false;
    }

    void OnEnded() override {
        // `_load` may hold the source as well, so both must go for an ended request to stop
        // keeping the bundle alive.
        _source.reset();
        _load = nullptr;
        _seen.clear();
        _waiting.clear();
        _decoded.clear();
    }

    std::shared_ptr<OpenBundle> _source;
    std::function<AssetList()> _load;
    int _timesUnloaded = 0;
    std::set<std::pair<std::shared_ptr<AssetStore>, std::string>> _seen;
    std::vector<Decoding> _waiting;
    std::vector<Decoding> _decoded;
};

class DeferredWork : public AsyncOperation {
public:
    explicit DeferredWork(std::function<void()> work) : _work(std::move(work)) {}

private:
    bool Step() override {
        // Emptying the member first means that whatever the function captured is released right
        // after the call, even if it throws.
        std::exchange(_work, nullptr)();
        return true;
    }

    std::function<void()> _work;
};

template <class Operation>
std::shared_ptr<Operation> Started(std::shared_ptr<Operation> operation) {
    AsyncOperation::Start(operation);
    return operation;
}

}  // namespace

std::shared_ptr<AssetRequest> LoadOverFrames(std::shared_ptr<OpenBundle> source, const std::vector<std::string>& files,
                                             std::function<AssetList()> load) {
    return Started(std::make_shared<FileLoad>(std::move(source), files, std::move(load)));
}

std::shared_ptr<AssetRequest> LoadFirstOverFrames(const std::shared_ptr<OpenBundle>& source, std::string_view name,
                                                  const ClassInfo* type) {
    const auto files = source ? source->store->Find(name) : std::vector<std::string>{};
    // `source` needs no test in here: without one, FileLoad ends before it calls this.
    return LoadOverFrames(source, files, [source, files, type] {
        const auto asset = source->store->LoadFirst(files, type);
        return asset ? AssetList{asset} : AssetList{};
    });
}

std::shared_ptr<AssetRequest> LoadAllOverFrames(const std::shared_ptr<OpenBundle>& source, const ClassInfo* type) {
    const auto files = source ? source->store->List() : std::vector<std::string>{};
    return LoadOverFrames(source, files, [source, files, type] { return source->store->LoadAll(files, type); });
}

std::shared_ptr<AsyncOperation> DoNextFrame(std::function<void()> work) {
    return Started(std::make_shared<DeferredWork>(std::move(work)));
}

void AssetRequest::Describe(Type<AssetRequest>& type) {
    type.Extends<AsyncOperation>()
        .Property("asset", &AssetRequest::asset)
        .Property("allAssets", &AssetRequest::allAssets);
}

}  // namespace kavrix

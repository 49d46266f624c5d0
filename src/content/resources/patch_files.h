// The four small files that are read from the patch host before any bundle: the host list, the application version
// list, the define version file and the bundle size list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace kavrix {

enum class VersionState { NotDone, Done, Error, UpdateApp };

class PatchFiles {
public:
    using Report = std::function<void(VersionState)>;

    // Each fetches its file, parses it and reports once: `Error` when the fetch fails or the network goes. A host list
    // or version list that its parser refuses is `UpdateApp`, the other two are `Error`; so is a file past its bound
    // (download_bounds.h), which is not parsed.
    static Routine LoadPatchList(Report report);
    static Routine LoadZvkVersion(Report report);
    static Routine LoadVersion(Report report);
    static Routine LoadBundleSize(Report report);

    // Fills the records of ResourcesPath; true when the current one has every address. An address that is not http or
    // https is logged and stored as "".
    static bool ParsingPatchList(std::string_view text);
    // Whether the application's version is at least one of those listed.
    static bool ParsingZvkVersion(std::string_view text) { return AcceptsApplication(text).value_or(false); }
    // Sets the resource manager's `sVersionTag`.
    static bool ParsingVersionData(std::string_view text);

    // For the version check of a running game, which tells a list that cannot be had or is too large (nothing) from a
    // refusal.
    static Routine FetchAppVersionList(std::optional<std::string>& text);
    static std::optional<bool> AcceptsApplication(std::string_view text);

    // The address with the time in it, so that no cache on the way answers.
    static std::string FreshAddress(const std::string& address);
};

}  // namespace kavrix

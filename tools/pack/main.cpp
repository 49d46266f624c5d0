/*
 * The command line of the packer. It parses the arguments, packs the sources in memory, tries the
 * result in a temporary application folder and only then writes the two output folders. Faults in
 * arguments or sources are thrown and end in main as a single message, while the problems found by
 * the trial are printed one by one. Either way the exit code is 1; warnings alone leave it at 0.
 */
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>

#include "app/shell/game_types.h"
#include "content/design/game_data.h"
#include "engine/base/scope_exit.h"
#include "engine/engine.h"
#include "engine/reflect/type.h"
#include "pack/content_check.h"

namespace {

using namespace kavrix;
using namespace kavrix::pack;
namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    R"(Usage: kavrix-pack --base ADDRESS --app DIR --host DIR [--set NAME=VALUE]... SOURCES...

Packs content sources, described in docs/content.md. Of several source folders, a later one's files replace an earlier
one's. Nothing is written unless every source is good. A design table that the client never loads is packed, with a
warning.

  --base ADDRESS     where the patch-host folder will be served, such as https://example.org/game/
  --app DIR          the application folder to write
  --host DIR         the patch-host folder to write
  --set NAME=VALUE   what ${NAME} stands for in the project settings and the host's text files
)";

struct Command {
    PackOptions options;
    fs::path app;
    fs::path host;
    std::vector<fs::path> sources;
};

void SetOption(Command& command, const std::string& flag, const std::string& value) {
    if (flag == "--base") {
        command.options.baseAddress = value;
    } else if (flag == "--app") {
        command.app = value;
    } else if (flag == "--host") {
        command.host = value;
    } else if (flag == "--set") {
        const std::size_t equals = value.find('=');
        if (equals == value.npos) throw std::invalid_argument("--set needs NAME=VALUE");
        // Splits at the first '=', so "A=b=c" gives A the value "b=c". Setting a name again
        // replaces its value.
        command.options.variables[value.substr(0, equals)] = value.substr(equals + 1);
    } else {
        throw std::invalid_argument("unknown argument '" + flag + "'; try --help");
    }
}

// Writing into the sources would overwrite them, or pack the output on the next run.
void RequireApart(const fs::path& a, const fs::path& b) {
    // The empty last part adds a closing '/', so that "/w/out/" is no prefix of "/w/output/",
    // while equal folders still count as overlapping. Links and ".." are resolved first, and the
    // folder need not exist yet.
    const std::string first = fs::weakly_canonical(fs::absolute(a)) / "";
    const std::string second = fs::weakly_canonical(fs::absolute(b)) / "";
    if (first.starts_with(second) || second.starts_with(first)) {
        throw std::invalid_argument("the folders " + a.string() + " and " + b.string() + " must not overlap");
    }
}

// Nothing when the user asked for help.
std::optional<Command> ParseCommand(std::span<char*> args) {
    Command command;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string argument = args[i];
        if (argument == "--help") return std::nullopt;
        if (argument.starts_with('-')) {
            // Whatever begins with '-' takes the next argument as its value. At the end of the
            // line the value is empty, which the check after the loop reports for a folder or the
            // address, and SetOption for --set.
            SetOption(command, argument, ++i < args.size() ? args[i] : "");
        } else {
            command.sources.emplace_back(argument);
        }
    }
    if (command.options.baseAddress.empty() || command.app.empty() || command.host.empty() || command.sources.empty()) {
        throw std::invalid_argument("--base, --app, --host and a source folder are needed; try --help");
    }
    RequireApart(command.app, command.host);
    // Sources are compared with the outputs only; they may overlap one another.
    for (const fs::path& source : command.sources) {
        RequireApart(source, command.app);
        RequireApart(source, command.host);
    }
    return command;
}

struct Findings {
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
};

// Writes the packed application to a new temporary folder, starts an engine on it and collects the
// findings of both checks.
Findings CheckInTrialApplication(const PackedContent& packed) {
    // mkdtemp replaces the X's in place, so afterwards this string holds the real folder name.
    std::string trial = fs::temp_directory_path() / "kavrix-pack-XXXXXX";
    if (!mkdtemp(trial.data())) throw std::runtime_error("cannot make the folder " + trial);
    // Declared before the engine and so run after the engine's end, when the folder is no longer
    // in use. An error in removing it is ignored, so it cannot hide the findings.
    const ScopeExit removeTrial([&] {
        std::error_code ignored;
        fs::remove_all(trial, ignored);
    });
    WriteFolder(trial + "/app", packed.app);
    // The application files must be in place before this line, and the engine lives until both
    // checks in the return statement are done.
    const Engine engine({.appDirectory = trial + "/app", .dataDirectory = trial + "/data"});
    RegisterGameTypes(TypeRegistry::Instance());
    const GameData& tables = GameData::Instance();
    return {CheckContent(packed),
            FindUnloadedTables(packed, [&](std::string_view table) { return tables.LoadsDesignTable(table); })};
}

bool Run(const Command& command) {
    const PackedContent packed = Pack(ReadFolders(command.sources), command.options);
    const auto [problems, warnings] = CheckInTrialApplication(packed);
    for (const std::string& problem : problems) std::cerr << "kavrix-pack: " << problem << '\n';
    // Returning here leaves both output folders as they were.
    if (!problems.empty()) return false;
    for (const std::string& warning : warnings) std::cerr << "kavrix-pack: warning: " << warning << '\n';
    WriteFolder(command.app, packed.app);
    WriteFolder(command.host, packed.host);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // ParseCommand answers nothing only for --help, which prints the usage and counts as
        // success.
        if (const auto command = ParseCommand({argv, argv + argc})) return Run(*command) ? 0 : 1;
        std::cout << kUsage;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kavrix-pack: " << error.what() << '\n';
        return 1;
    }
}

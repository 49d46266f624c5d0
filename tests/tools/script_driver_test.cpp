/*
 * Runs the script program as a process of its own on a Lua script written to a temporary folder,
 * and checks its exit status, its output and its log. Each run has a new folder, which is gone
 * once the results are read.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "support/locations.h"
#include "support/temp_directory.h"

namespace kavrix::test {
namespace {

// The status is -1 when the program did not exit by itself, for example after a signal.
struct Outcome {
    int status;
    std::string output;
    std::string log;
};

// The arguments are not quoted, so the shell splits them into words. The library file lies beside
// the script, where `require "lib.greeting"` has to find it.
Outcome Drive(std::string_view script, std::string_view arguments = "") {
    const TempDirectory folder;
    folder.Write("lib/greeting.lua", "return 'hello'");
    const int status = std::system(Format("'{0}' '{1}' {2} >'{3}' 2>'{4}'", ProgramDirectory() / "kavrix-script",
                                          folder.Write("test.lua", script), arguments, folder / "out", folder / "log")
                                       .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *ReadFileText(folder / "out"), *ReadFileText(folder / "log")};
}

TEST(ScriptDriver, AScriptBuildsClonesWaitsAndIsCalledBack) {
    const Outcome outcome = Drive(R"(
        local root = Engine.GameObject.New("root")
        Engine.GameObject.New("leaf", root.transform).transform.localPosition = Engine.Vector3.New(0, 2, 0)
        local clone = Engine.Object.Instantiate(root)
        local leaf = clone.transform:Find("leaf")
        print(require "lib.greeting", arg[1], clone.name, leaf.position.y)

        Engine.Object.Destroy(clone)
        assert(leaf.name == "leaf")
        local frame = Engine.Time.frameCount
        coroutine.yield()
        assert(Engine.Time.frameCount == frame + 1)
        print((pcall(function() return leaf.name end)), (pcall(root.SetActive, root, "yes")),
              (pcall(function() return root:GetComponents(Engine.Transform)[1] end)))

        Echo = {Twice = function(text) return text .. text end}
        print(Util.CallMethod("Echo", "Twice", {"ab"})[0])
    )",
                                  "first");
    // A failed assert in the script ends up here, with its message in the log.
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    // The clone is destroyed only at the end of the frame, so its leaf still answers until the
    // yield. The three "false" are the destroyed leaf, a string given for a bool, and index 1 in
    // an array that counts from 0 and holds one Transform.
    EXPECT_EQ(outcome.output, "hello\tfirst\troot(Clone)\t2\nfalse\tfalse\tfalse\nabab\n");
}

TEST(ScriptDriver, AnErrorEndsTheRunWithItsPlace) {
    const Outcome outcome = Drive("coroutine.yield()\nerror('broken')");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, testing::HasSubstr("test.lua:2: broken"));
}

}  // namespace
}  // namespace kavrix::test

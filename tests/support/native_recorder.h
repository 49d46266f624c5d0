// A native bridge that writes down what it is asked and answers what the test has told it.
//
//     auto& native = NativeRecorder::Install();
//     native.Answer("LoginMgr.GetPlayerID", "123456789");
//     EXPECT_THAT(native.TakeCalls(), ElementsAre(R"(LoginMgr.SetServiceURL("https://a/"))"));
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/native_bridge.h"

namespace kavrix::test {

class NativeRecorder : public NativeBridge {
public:
    static NativeRecorder& Install();

    // `member` is "Class.member", the class without its package. Unless told otherwise, constructors, "Instance",
    // "getInstance" and "currentActivity" answer an object, and all else nil.
    void Answer(const std::string& member, Value answer) { _answers[member] = std::move(answer); }

    // Every call so far, whole.
    const std::vector<NativeCall>& calls() const { return _calls; }
    // The calls since the last take, without those that only fetch an object. Texts are quoted, 64-bit integers end in
    // L, lists stand in braces, and bytes are counted: `Class.Method("a", 1, 2L, True, {"b"}, 3 bytes)`.
    std::vector<std::string> TakeCalls();

    Value Invoke(const NativeCall& call) override;

private:
    std::map<std::string, Value> _answers;
    std::vector<NativeCall> _calls;
    std::size_t _taken = 0;
};

}  // namespace kavrix::test

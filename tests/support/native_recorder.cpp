/*
 * Stores each call whole and answers it at once; text is made only in TakeCalls, which moves a
 * mark through the stored calls and removes none.
 */
#include "support/native_recorder.h"

#include "engine/base/bytes.h"
#include "engine/base/format.h"
#include "engine/base/service.h"
#include "engine/base/text.h"

namespace kavrix::test {
namespace {

std::string ShortName(const NativeCall& call) {
    // "a.b.LoginMgr" is cut to "LoginMgr". Without a dot, npos + 1 wraps to 0 and the whole name
    // stays.
    return call.className.substr(call.className.rfind('.') + 1) + "." + call.member;
}

// Decides two things that belong together: which calls answer an object by default, and which ones
// TakeCalls leaves out.
bool FetchesObject(const NativeCall& call) {
    return call.kind == NativeCall::Kind::Constructor || call.member == "Instance" || call.member == "getInstance" ||
           call.member == "currentActivity";
}

std::string Show(const Value& value);

template <class List>
std::string ShowAll(const List& values) {
    std::vector<std::string> shown;
    for (const auto& value : values) shown.push_back(Show(value));
    return Join(shown, ", ");
}

std::string Show(const Value& value) {
    if (value.IsNil()) return "nil";
    if (value.IsText()) return '"' + value.text() + '"';
    if (value.form() == Value::Form::Long) return Format("{0}L", value.ToLong());
    // Comes before the general boxed case, which takes the content for a list of strings.
    if (value.boxedType() == &TypeOf<Bytes>()) return Format("{0} bytes", value.As<Bytes>().size());
    if (value.form() == Value::Form::Boxed) return "{" + ShowAll(value.As<std::vector<std::string>>()) + "}";
    return value.ToString();
}

}  // namespace

NativeRecorder& NativeRecorder::Install() {
    const auto recorder = std::make_shared<NativeRecorder>();
    Provide<NativeBridge>(recorder);
    return *recorder;
}

std::vector<std::string> NativeRecorder::TakeCalls() {
    std::vector<std::string> shown;
    // The mark also passes the calls that are left out, so they are not looked at again.
    for (; _taken < _calls.size(); ++_taken) {
        const NativeCall& call = _calls[_taken];
        if (!FetchesObject(call)) shown.push_back(Format("{0}({1})", ShortName(call), ShowAll(call.arguments)));
    }
    return shown;
}

Value NativeRecorder::Invoke(const NativeCall& call) {
    _calls.push_back(call);
    // A told answer goes before the default, even for a constructor. The call is recorded either
    // way.
    if (const auto told = _answers.find(ShortName(call)); told != _answers.end()) return told->second;
    return FetchesObject(call) ? Value(call.className) : Value();
}

}  // namespace kavrix::test

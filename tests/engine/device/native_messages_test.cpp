#include "engine/device/native_messages.h"

#include "engine/device/native_bridge.h"
#include "engine/device/push_messaging.h"
#include "engine/reflect/type.h"
#include "engine/render/image_picker.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"
#include "support/native_recorder.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Inbox : public Behaviour {
public:
    void Receive(const std::string& text) {
        received.push_back(text);
        if (text == "ping") NativeMessages::Send(name(), "Receive", "pong");
        if (text == "bad") throw std::runtime_error("refused");
    }
    static void Describe(Type<Inbox>& type) { type.Extends<Behaviour>().Method("Receive", &Inbox::Receive, Native); }

    std::vector<std::string> received;
};

using NativeMessagesTest = EngineTest;

TEST_F(NativeMessagesTest, ArriveInOrderBetweenFramesAndNeverInsideTheCall) {
    TypeRegistry::Instance().Add<Inbox>("Test.Inbox");
    const auto& inbox = GameObject::Create("Inbox").AddComponent<Inbox>();
    for (const char* text : {"ping", "bad", "last"}) NativeMessages::Send("Inbox", "Receive", text);
    EXPECT_THAT(inbox.received, IsEmpty());

    RunFrames();
    EXPECT_THAT(inbox.received, ElementsAre("ping", "bad", "last"));
    ExpectError("refused");
    RunFrames();
    EXPECT_EQ(inbox.received.back(), "pong");
}

TEST_F(NativeMessagesTest, OneWithoutAReceiverIsReportedWithoutItsText) {
    NativeMessages::Send("Nobody", "Receive", "hunter22");
    RunFrames();
    EXPECT_THAT(Logged(LogType::Warning), ElementsAre("A native message for Nobody.Receive has no receiver"));
}

TEST_F(NativeMessagesTest, DevicesThatNobodyProvidesFail) {
    std::vector<std::string> answers;
    auto& picker = ImagePicker::Current();
    picker.imagePicked.AddListener([&](const auto& picture) { answers.push_back(picture ? "picture" : "no picture"); });
    picker.imageSaved.AddListener([&](const auto& path) { answers.push_back(path.value_or("no path")); });
    picker.PickFromGallery();
    picker.SaveScreenshot();
    EXPECT_THAT(answers, IsEmpty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("no picture", "no path"));
    EXPECT_THROW(PushMessaging::Current().Subscribe("news"), std::runtime_error);
}

using NativeHandleTest = EngineTest;

TEST_F(NativeHandleTest, ReachesClassesAndTheirObjects) {
    const NativeHandle type = NativeHandle::Class("com.example.Counter");
    EXPECT_FALSE(type.New()) << "there is no bridge yet";
    EXPECT_EQ(type.Call<int>("Count"), 0);

    auto& native = NativeRecorder::Install();
    native.Answer("Counter.new", 7);
    native.Answer("Counter.Count", 3);
    EXPECT_EQ(type.New("x").Call<int>("Count"), 3);
    EXPECT_EQ(native.calls().back().self, Value(7));
    EXPECT_EQ(type.Field<std::optional<std::string>>("Name"), std::nullopt);
    EXPECT_EQ(native.calls().back().kind, NativeCall::Kind::Field);
    EXPECT_TRUE(native.calls().back().self.IsNil());

    type.CallForObject("Nothing").Call("Lost");
    EXPECT_EQ(native.calls().back().member, "Nothing");
}

}  // namespace
}  // namespace kavrix::test

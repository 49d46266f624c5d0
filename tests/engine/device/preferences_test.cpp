#include "engine/device/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/hash.h"
#include "engine/device/protected_storage.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

namespace fs = std::filesystem;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRuns) {
    const std::string bytes("\xFF\0z", 3);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString(bytes, bytes);
    Preferences::SetString("marked", "base64:?");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    RestartEngine();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("nan", 1), 0);
    EXPECT_EQ(Preferences::GetString(bytes), bytes);
    EXPECT_EQ(Preferences::GetString("marked"), "base64:?");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, DamagedFilesAreSetAside) {
    const std::pair<const char*, const char*> cases[] = {{"{\"a\": 1, \"b", "data/preferences.json.damaged"},
                                                         {"{\"a\": 1, \"b\": []}", "data/preferences.json.damaged.2"}};
    for (const auto& [content, aside] : cases) {
        RestartEngine();
        temp.Write("data/preferences.json", content);
        EXPECT_FALSE(Preferences::HasKey("a"));
        ExpectError("is damaged");
        EXPECT_EQ(ReadFileText(temp / aside), content);
    }
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndTriedAgain) {
    Preferences::SetInt("a", 1);
    fs::create_directories(temp / "data/preferences.json");
    EXPECT_FALSE(Preferences::Save());
    ExpectError("were not saved");
    fs::remove(temp / "data/preferences.json");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(temp / "data/preferences.json"));
}

TEST_F(PreferencesTest, KillWhileSavingLeavesAWholeFile) {
    constexpr std::size_t kSize = 20'000;
    Preferences::SetString("text", std::string(kSize, 'a'));
    for (int delay = 1; delay <= 10; ++delay) {
        ASSERT_TRUE(Preferences::Save());
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int round = 0; writer == 0; ++round) {
            Preferences::SetString("text", std::string(kSize, static_cast<char>('a' + round % 26)));
            Preferences::Save();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * delay));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        RestartEngine();
        EXPECT_EQ(Preferences::GetString("text").size(), kSize);
    }
}

TEST_F(PreferencesTest, SecretsOutlastTheRunWithoutBeingReadable) {
    ProtectedStorage::SetString("token", "open sesame");
    ProtectedStorage::SetString("empty", "");
    RestartEngine();
    EXPECT_EQ(fs::status(temp / "data/protected.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(*ReadFileText(temp / "data/preferences.json"), testing::Not(testing::HasSubstr("sesame")));
    EXPECT_EQ(ProtectedStorage::GetString("token"), "open sesame");
    EXPECT_EQ(ProtectedStorage::GetString("empty"), "");

    RestartEngine();
    temp.Write("data/protected.key", "cut short");
    EXPECT_EQ(ProtectedStorage::GetString("token"), std::nullopt);
    ExpectError("protected.key is damaged");
}

TEST_F(PreferencesTest, SealedTextsCannotBeAlteredOrMoved) {
    const std::string sealed = ProtectedStorage::Seal("password", "secret");
    EXPECT_NE(ProtectedStorage::Seal("password", "secret"), sealed);
    EXPECT_EQ(ProtectedStorage::Open("password", sealed), "secret");
    EXPECT_EQ(ProtectedStorage::Open("other", sealed), std::nullopt);
    EXPECT_EQ(ProtectedStorage::Open("password", "c2hvcnQ="), std::nullopt);
    Bytes bytes = *FromBase64(sealed);
    for (std::uint8_t& byte : bytes) {
        byte ^= 1;
        EXPECT_EQ(ProtectedStorage::Open("password", ToBase64(bytes)), std::nullopt);
        byte ^= 1;
    }
}

}  // namespace
}  // namespace kavrix::test

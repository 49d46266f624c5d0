#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "game_server/game_server.h"
#include "game_server/sample_rules.h"
#include "support/locations.h"

namespace kavrix::test {
namespace {

TEST(ScriptDriver, TalksToTheSampleServerWithARandomRollingKey) {
    const server::GameServer server(server::MakeSampleRules());
    const std::string command = Format("'{0}' '{1}' {2}", ProgramDirectory() / "kavrix-script",
                                       SourceDirectory() / "tests/net/round_trip.lua", server.port());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(ScriptDriver, ANetworkModuleLivesThroughSplitStreamsAStalledPeerReconnectionAndItsEnd) {
    const std::string command = Format("'{0}' '{1}'", ProgramDirectory() / "kavrix-script",
                                       SourceDirectory() / "tests/net/connection_life.lua");
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace kavrix::test

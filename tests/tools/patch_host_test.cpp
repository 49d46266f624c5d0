/*
 * Starts a patch host on a subfolder and asks it over a real connection for a file inside, for a
 * file beside it and for folders.
 */
#include "patch_host/patch_host.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/temp_directory.h"

namespace kavrix::test {
namespace {

TEST(PatchHostTest, ServesItsFolderAndNothingElse) {
    const TempDirectory temp;
    const std::string large = std::string(700'000, 'x') + "end";
    temp.Write("host/Android/icon", large);
    const std::string secret = temp.Write("secret", "secret");
    const PatchHost host(temp / "host");
    httplib::Client client("127.0.0.1", host.port());

    // Compared inside EXPECT_TRUE, so that a failure does not print 700,003 bytes.
    EXPECT_TRUE(client.Get("/Android/icon?v=")->body == large);
    for (const std::string& path : {"/" + secret, {"/../secret"}, {"/%2e%2e/secret"}, {"/Android"}, {"/"}}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    }
    EXPECT_THROW(PatchHost(temp.path(), host.port()), std::runtime_error);
}

}  // namespace
}  // namespace kavrix::test

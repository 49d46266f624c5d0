/*
 * Writes, checks and hashes small files in temporary folders and compares digests with known
 * values. Reading something missing or malformed is expected to give nullopt, while a failed write
 * throws std::system_error. The tests share no state, as each one that touches the disk makes its
 * own TempDirectory.
 */
#include "engine/base/files.h"

#include <gmock/gmock.h>

#include "engine/base/hash.h"
#include "support/temp_directory.h"

namespace kavrix::test {
namespace {

namespace fs = std::filesystem;

TEST(Files, AreReplacedWholeAndLeaveNoDraft) {
    const TempDirectory temp;
    const std::string large(200'000, 'x');
    WriteFileAtomically(temp / "a/file", large);
    EXPECT_EQ(ReadFileText(temp / "a/file"), large);
    // A short text follows a long one, because leftover bytes of the first would show if the old
    // file were overwritten in place.
    WriteFileAtomically(temp / "a/file", "short");
    EXPECT_EQ(ReadFileText(temp / "a/file"), "short");

    EXPECT_THROW(WriteFileAtomically(temp / "a", "over a folder"), std::system_error);
    // The two entries are the folder a and its file, so a draft left by the refused write would
    // make three.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(temp.path()), {}), 2);
    EXPECT_EQ(ReadFileText(temp / "a"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(temp / "missing"), std::nullopt);
}

TEST(Files, NamesFromOutsideCannotLeaveTheirFolder) {
    // What counts is a whole part equal to "..", so "..a" passes as an ordinary name.
    for (const char* safe : {"a", "a/b.c", "..a/b..", "./a"}) EXPECT_TRUE(IsSafeRelativePath(safe)) << safe;
    for (const char* unsafe : {"", "/a", "..", "../a", "a/..", "a/../../b", "a\\b", "a\nb"}) {
        EXPECT_FALSE(IsSafeRelativePath(unsafe)) << unsafe;
    }
}

TEST(Hash, PiecesFilesAndWholesAgree) {
    Hasher hasher;
    // The second round reuses the hasher as it stands, so Finish must leave it ready for a new
    // message.
    for (int round = 0; round < 2; ++round) {
        hasher.Update(AsBytes("a"));
        hasher.Update(AsBytes("bc"));
        EXPECT_EQ(ToHex(hasher.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    }
    const TempDirectory temp;
    // The 128 bits are the first 16 of the 32 digest bytes above.
    EXPECT_EQ(Hash128::OfFile(temp.Write("file", "abc")), Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"));
    EXPECT_EQ(Hash128::OfFile(temp / "missing"), std::nullopt);
    EXPECT_EQ(Hash128::Parse("ba78"), std::nullopt);
}

TEST(Hash, MalformedEncodingsAreRefused) {
    for (const char* bad : {"a", "0g", "-1", " 1"}) EXPECT_EQ(FromHex(bad), std::nullopt) << bad;
    for (const char* bad : {"YQ", "Y===", "YQ==YQ==", "Y!==", "===="}) EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
    EXPECT_EQ(FromBase64("YQ=="), ToBytes("a"));
}

}  // namespace
}  // namespace kavrix::test

#include "persistence/Gzip.h"
#include "persistence/CodecError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using td::Gzip;
using testing::HasSubstr;

// Zeros deflate about a thousand to one: a few kilobytes of stream stand for megabytes, as
// in a bomb made to exhaust the memory of whoever opens it.
std::string StreamOfZeros(std::size_t count) {
    return Gzip::Compress(std::string(count, '\0'));
}

TEST(Gzip, AStreamInflatesToTheLimitButNotOneBytePast) {
    const std::string atLimit = StreamOfZeros(Gzip::kMaxDecompressedBytes);
    EXPECT_EQ(Gzip::Decompress(atLimit).size(), Gzip::kMaxDecompressedBytes);
    const std::string bomb = StreamOfZeros(Gzip::kMaxDecompressedBytes + 1);
    ASSERT_LT(bomb.size(), 64u * 1024) << "the bomb is small";
    try {
        Gzip::Decompress(bomb);
        ADD_FAILURE() << "a stream past the limit inflated";
    } catch (const td::CodecError& error) {
        EXPECT_THAT(error.what(), HasSubstr("inflates past 8388608 bytes"));
    }
}

} // namespace

#include "platform/AnalyticsQueue.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using td::AnalyticsQueue;
using testing::ElementsAre;

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

// The queued lines carry the install's identifier, as the save does: their file is the owner's
// alone when it is made, when the delivered lines are cut from it, and when a queue left readable
// by others is found.
TEST(AnalyticsQueue, ItsFileIsTheOwnersAlone) {
    const support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / AnalyticsQueue::kFileName;
    {
        AnalyticsQueue queue(folder.Path());
        ASSERT_TRUE(queue.Append("one"));
        EXPECT_EQ(ModeOf(file), 0600u);
        ASSERT_TRUE(queue.Append("two"));
        queue.DropFirst(1);
        EXPECT_EQ(ModeOf(file), 0600u);
    }
    chmod(file.c_str(), 0644);
    const AnalyticsQueue later(folder.Path());
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_THAT(later.Pending(), ElementsAre("two"));
}

} // namespace

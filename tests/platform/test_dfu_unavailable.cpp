/*
 * Checks a DFU channel that can open nothing: lookups come back empty, opening, connecting and
 * creating a session fail as Unavailable, and close() can still be called.
 */
#include <gtest/gtest.h>

#include "platform/linux/dfu_unavailable.h"

using namespace zt::platform;

TEST(UnavailableDfuChannel, ListsNothingAndFailsEveryCall) {
    UnavailableDfuChannel channel;
    EXPECT_EQ(channel.open().error, DfuError::Unavailable);
    EXPECT_FALSE(channel.open().message.empty());
    // The old entry shows that the list is emptied on failure, not just left alone.
    std::vector<std::string> names{"stale"};
    EXPECT_FALSE(channel.listDevices(names).ok());
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(channel.internalPath("dfu-usb-0"), "");
    std::unique_ptr<IDfuConnection> connection;
    EXPECT_EQ(channel.connect("\\\\?\\usb#vid_0a12&pid_0001", connection).error, DfuError::Unavailable);
    EXPECT_EQ(connection, nullptr);
    // Any callback fails the test: a session that is never created may report nothing.
    struct NoEvents final : IDfuSessionEvents {
        void onProgress(int, const DfuStepReport&) override { ADD_FAILURE(); }
        void onEvent(int, const DfuStepReport&) override { ADD_FAILURE(); }
        void onResult(int, const DfuStepReport&) override { ADD_FAILURE(); }
    } events;
    std::unique_ptr<IDfuSession> session;
    EXPECT_EQ(channel.createSession("dfu-usb-0", events, session).error, DfuError::Unavailable);
    EXPECT_EQ(session, nullptr);
    channel.close();
}

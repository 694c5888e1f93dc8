/*
 * Checks that an error code yields its table text unless a detail text is given, and that SetError
 * hands the code back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/support/hid_dfu_error_msg.h"

using namespace zt::support;

TEST(HidDfuErrorMsg, TableTextsAndDetailTexts) {
    HidDfuErrorMsg e;
    EXPECT_EQ(e.GetLastMessage(), "");
    // The cases share one object, so each text must replace the one before, and code 0 at the end
    // must clear it. An empty detail counts as none: -5 still gets its table text.
    struct {
        int code;
        const char* detail;
        const char* expected;
    } cases[] = {
        {-14, nullptr, "Busy, operation in progress"},
        {-1, nullptr, "Invalid sequence (hidDfuConnect must be called first)"},
        {-20, nullptr, "Unknown error"},
        {-2, "Already connected", "Already connected"},
        {-17, nullptr, "Unknown error code"},
        {-5, "", "File format is invalid"},
        {0, nullptr, ""},
    };
    for (const auto& c : cases) {
        const int r = c.detail ? e.SetError(c.code, c.detail) : e.SetError(c.code);
        EXPECT_EQ(r, c.code);
        EXPECT_EQ(e.GetLastMessage(), c.expected) << c.code;
    }
}

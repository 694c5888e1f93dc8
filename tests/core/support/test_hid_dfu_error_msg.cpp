#include <gtest/gtest.h>

#include <string>

#include "core/support/crc32.h"
#include "core/support/hid_dfu_error_msg.h"

using namespace zt::support;

TEST(HidDfuErrorMsg, TableTextsAndDetailTexts) {
    HidDfuErrorMsg e;
    EXPECT_EQ(e.GetLastMessage(), "");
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

TEST(Crc32, JamCrcCheckValueAndPieces) {
    const std::string check = "123456789";
    CCrc32 crc;
    crc.SetValue(0xFFFFFFFF);
    // CRC-32/JAMCRC check value, i.e. the bitwise NOT of the CRC-32 check value 0xCBF43926.
    EXPECT_EQ(crc.Update(check.data(), check.size()), 0x340BC6D9u);
    EXPECT_EQ(crc.Update(nullptr, 0), 0x340BC6D9u);

    CCrc32 pieces;
    pieces.SetValue(0xFFFFFFFF);
    pieces.Update(check.data(), 4);
    EXPECT_EQ(pieces.Update(check.data() + 4, 5), 0x340BC6D9u);
}

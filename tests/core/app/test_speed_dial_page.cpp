#include <gtest/gtest.h>

#include "core/app/speed_dial_page.h"

using namespace zt::app;

TEST(SpeedDialPage, Filter) {
    struct Case {
        std::u16string text;
        int start, end;
        std::u16string filtered;
        int newStart, newEnd;
        bool changed;
    } cases[] = {
        {u"0123456789#*+", 13, 13, u"0123456789#*+", 13, 13, false},
        {u"12a3", 3, 3, u"123", 2, 2, true},  // the caret stays where the letter was typed
        {u"a123", 1, 1, u"123", 0, 0, true},
        {u"1 2-3", 5, 5, u"123", 3, 3, true},  // a paste of several refused characters
        {u"+49 (0) 171", 11, 11, u"+490171", 7, 7, true},
        {u"\u00e91\U0001F600", 4, 4, u"1", 1, 1, true},  // an accented letter and a character beyond the BMP
        {u"1234567890123456789012345", 25, 25, u"12345678901234567890", 20, 20, true},  // 25 pasted digits
        {u"12345678901234567890", 20, 20, u"12345678901234567890", 20, 20, false},
        {u"", 0, 0, u"", 0, 0, false},
    };
    for (const Case& c : cases) {
        const SpeedDialInput in = FilterSpeedDialInput(c.text, c.start, c.end);
        EXPECT_EQ(in.text, c.filtered);
        EXPECT_EQ(in.selStart, c.newStart);
        EXPECT_EQ(in.selEnd, c.newEnd);
        EXPECT_EQ(in.changed, c.changed);
    }
}

/*
 * Runs a table of products and four-number versions through the two notice formatters, comparing
 * the current and the new version text of each row.
 */
#include <gtest/gtest.h>

#include "core/app/new_update_notice.h"

using namespace zt::app;

TEST(NewUpdateNotice, VersionTexts) {
    struct Case {
        int product;
        NoticeVersion v;
        // For 0x4D10 the third number picks the form: 1 adds "rc", 0 hides the fourth number, 2
        // shows it unless zero, so {2, 0, 0, 5} gives "2.0".
        const char* current;
        const char* fresh;
    } cases[] = {
        {0x4D10, {1, 2, 1, 0}, "1.2rc", "1.2"}, {0x4D10, {1, 2, 1, 3}, "1.2rc3", "1.2.3"},
        {0x4D10, {2, 0, 0, 5}, "2.0", "2.0.5"}, {0x4D10, {2, 0, 2, 5}, "2.0.5", "2.0.5"},
        {0x4D10, {2, 0, 2, 0}, "2.0", "2.0"},   {0x5345, {1, 1, 2, 0}, "1.1.0", "1.1.0"},
        {0x5346, {1, 1, 0, 0}, "1.1", "1.1.0"}, {0x3020, {3, 4, 1, 2}, "1.2.3.4", "1.2.3.4"},
    };
    for (const auto& c : cases) {
        // A failure prints the product in decimal: 0x4D10 appears as 19728.
        EXPECT_EQ(NoticeCurrentVersionText(c.product, c.v), c.current) << c.product << " " << c.current;
        EXPECT_EQ(NoticeNewVersionText(c.product, c.v), c.fresh) << c.product << " " << c.fresh;
    }
}

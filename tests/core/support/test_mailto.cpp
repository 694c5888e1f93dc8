/*
 * Checks that an address becomes a mailto URL with its special characters percent-encoded, and
 * that an unusable address gives an empty string.
 */
#include <gtest/gtest.h>

#include "core/support/mailto.h"

using zt::support::MakeMailtoUrl;

TEST(Mailto, PlainAddressesPassAndEverythingElseIsEncodedOrRefused) {
    struct Case {
        const char* address;
        const char* url;
    };
    // An address needs exactly one @ with text on both sides. The case with &cc= is refused for
    // its second @, not for the ampersand. Encoding works byte by byte, so a two-byte UTF-8 letter
    // becomes two escapes.
    const Case cases[] = {
        {"support@zarn-tessivar.example", "mailto:support@zarn-tessivar.example"},
        {"first.last+tag@x.example", "mailto:first.last+tag@x.example"},
        {"a b@x.example", "mailto:a%20b@x.example"},
        // Characters that would add headers, a second recipient or a new command line are encoded.
        {"a@x.example?subject=hi", "mailto:a@x.example%3Fsubject%3Dhi"},
        {"a@x.example&cc=b@y", ""},
        {"a,b@x.example", "mailto:a%2Cb@x.example"},
        {"a\"@x.example", "mailto:a%22@x.example"},
        {"a@x.example\n", "mailto:a@x.example%0A"},
        {"\xC3\xA9@x.example", "mailto:%C3%A9@x.example"},
        {"", ""},
        {"no-address", ""},
        {"a@b@c", ""},
        {"@x.example", ""},
        {"a@", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeMailtoUrl(c.address), c.url) << c.address;
}

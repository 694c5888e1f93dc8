#pragma once
// Firmware and program versions: comparisons and the "major.minor" text forms. Every comparison returns a
// negative number when the first version is older, 0 when equal and a positive number when newer; callers test
// only the sign.
#include <string_view>

namespace zt::device {

// a.b against c.d: b - d when the majors are equal, else a - c.
int CompareVersion2(int a, int b, int c, int d);
// a.b.c against d.e.f.
int CompareVersion3(int a, int b, int c, int d, int e, int f);
// Two four-part versions (major, minor, type, build). Type 1 is a release candidate, which ranks below a plain
// release (0) and a patch release (2) of the same major.minor. With bTypeBuildFirst, type.build is compared first
// as one two-part version and no release-candidate ranking applies (the order of product 0x3020, whose version
// reads type.build.major.minor).
int CompareVersion4(int a1, int a2, int a3, int a4, int b1, int b2, int b3, int b4, bool bTypeBuildFirst);

// A decimal integer as the C library's atoi reads one: white space around it trimmed, an optional sign, the digits
// up to the first other character; no digits give 0. Held at the int range instead of overflowing.
int ReadDecimal(std::string_view text);
// The decimal digits at the start of text, as a number (0 when there are none). The reading stops before a digit
// once the number is above limit, so that it stays below 10 * limit + 10.
int LeadingNumber(std::string_view text, int limit);

// "major.minor": both numbers are set to 0 first; false when the text has no point or starts with one. Each side
// is trimmed and read as a decimal integer (sign and digits, up to the first other character; none gives 0).
bool ParseVersion2(std::string_view text, int& major, int& minor);
// "a.b.c.d" split the same way; on false the numbers stored before the failing split are kept.
bool ParseVersion4(std::string_view text, int& a, int& b, int& c, int& d);

}  // namespace zt::device

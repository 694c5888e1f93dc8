#include "core/device/versions.h"

#include <climits>

namespace zt::device {

namespace {

// x - y, held at the int range when the difference does not fit (a parsed "-2147483648" against 1), so that the
// sign always tells the order.
int difference(int x, int y) {
    const long long d = static_cast<long long>(x) - y;
    return d > INT_MAX ? INT_MAX : d < INT_MIN ? INT_MIN : static_cast<int>(d);
}

}  // namespace

int CompareVersion2(int a, int b, int c, int d) { return a == c ? difference(b, d) : difference(a, c); }

int CompareVersion3(int a, int b, int c, int d, int e, int f) {
    const int r = CompareVersion2(a, b, d, e);
    return r != 0 ? r : difference(c, f);
}

int CompareVersion4(int a1, int a2, int a3, int a4, int b1, int b2, int b3, int b4, bool bTypeBuildFirst) {
    if (bTypeBuildFirst) {
        const int r = CompareVersion2(a3, a4, b3, b4);
        return r != 0 ? r : CompareVersion2(a1, a2, b1, b2);
    }
    const int r = CompareVersion2(a1, a2, b1, b2);
    if (r != 0) return r;
    if (a3 != b3) {
        const int ta = a3 == 1 ? -1 : a3;
        const int tb = b3 == 1 ? -1 : b3;
        return ta > tb ? 1 : -1;
    }
    if (a4 != b4) return a4 > b4 ? 1 : -1;
    return 0;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits text at its first point into the number before it and the rest after it. Without leadingPointReadsZero
// a text that starts with its point fails; with it the empty part before the point reads 0.
bool splitNumber(std::string_view& text, int& number, bool leadingPointReadsZero) {
    const auto point = text.find('.');
    if (point == std::string_view::npos || (point == 0 && !leadingPointReadsZero)) return false;
    number = ReadDecimal(text.substr(0, point));
    text.remove_prefix(point + 1);
    return true;
}

}  // namespace

int ReadDecimal(std::string_view s) {
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    long long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

int LeadingNumber(std::string_view text, int limit) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > limit) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool ParseVersion2(std::string_view text, int& major, int& minor) {
    major = 0;
    minor = 0;
    if (!splitNumber(text, major, false)) return false;
    minor = ReadDecimal(text);
    return true;
}

bool ParseVersion4(std::string_view text, int& a, int& b, int& c, int& d) {
    a = b = c = d = 0;
    if (!splitNumber(text, a, true) || !splitNumber(text, b, true) || !splitNumber(text, c, true)) return false;
    d = ReadDecimal(text);
    return true;
}

}  // namespace zt::device

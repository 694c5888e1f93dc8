#pragma once
// Base64 (RFC 4648 alphabet and padding) with an optional reversed byte order inside each 3-byte group,
// percent-encoding for URLs, and the two conversions of device bytes to UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt::support {

// Process-wide: 0 (the start value) is standard base64; non-zero takes each group's first byte as the least
// significant. Read by Base64Encode and Base64Decode only. Returns the flag given.
std::uint32_t SetBase64ByteOrder(std::uint32_t flag);
std::uint32_t GetBase64ByteOrder();

// Writes 4 * ceil(count / 3) characters, no terminator.
void Base64Encode(const std::uint8_t* bytes, char* out, std::size_t count);
// Whole groups of four alphabet characters, '=' only in the last one's third and fourth places. The text ends at
// its end or at a NUL. Anything else is refused: false, and out left empty.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);
// Lenient: skips every character outside the alphabet (padding, blanks, line breaks) and writes at most
// out.size() bytes; returns the number written.
std::size_t Base64DecodeBounded(std::string_view text, std::span<std::uint8_t> out);
// Standard byte order whatever the flag, with padding.
std::string Base64EncodeAlloc(std::span<const std::uint8_t> bytes);

// Which bytes percent-encoding leaves as they are: letters, digits and "-._", and with KeepTilde also "~" (the
// RFC 3986 unreserved set, for a path segment).
enum class UrlTilde { Escape, KeepTilde };
// Every byte outside the kept set as %XX with upper-case hexadecimal digits.
std::string UrlEncode(std::string_view text, UrlTilde tilde = UrlTilde::Escape);

// Each byte read as Latin-1, written as UTF-8 (bytes from 0x80 up become two bytes).
std::string Latin1ToUtf8(std::string_view bytes);
// The well-formed UTF-8 sequences of the bytes, in order; every byte that does not belong to one (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a code point above U+10FFFF) is dropped.
std::string KeepValidUtf8(std::string_view bytes);

// a and b are the same text but for the case of the letters A-Z (other bytes compare as they are).
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace zt::support

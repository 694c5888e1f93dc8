/*
 * Computes MD5 digests of data that arrives in pieces or as one buffer. MD5Init has to come first;
 * MD5Update then completes a partly filled block, hashes whole blocks directly from the caller's
 * memory and keeps the tail, and MD5Final pads, writes the digest and clears the context. All
 * hashing goes through compress, which fetches its message words through a callable, so raw bytes
 * and ready-made words share the same 64 steps. The bit count in the context doubles as the fill
 * level of its buffer.
 */
#include "core/support/md5.h"

#include <bit>
#include <cstring>

namespace zt::support {

namespace {

// s has to lie between 1 and 31, since a shift by 32 is undefined; the steps below use 4 to 23.
constexpr std::uint32_t rotl(std::uint32_t x, int s) { return (x << s) | (x >> (32 - s)); }

// The round functions in their forms with the fewest dependent steps: F and G choose bits with one AND between
// two XORs (no NOT), I takes its NOT on the one input that is ready first.
constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return z ^ (x & (y ^ z)); }
// Where a bit of z is 1 this yields the bit of x, otherwise that of y; F picks between y and z by
// x in the same way.
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (z & (x ^ y)); }
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }

// The message word and the constant are added first: that sum does not wait for the step before.
template <std::uint32_t (*Fn)(std::uint32_t, std::uint32_t, std::uint32_t)>
inline __attribute__((always_inline)) void step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                                std::uint32_t x, int s, std::uint32_t t) {
    // The sums wrap modulo 2^32, as the algorithm requires. Only a is written: the callers rotate
    // the order of the arguments instead of moving four values around.
    a = b + rotl(a + (x + t) + Fn(b, c, d), s);
}

// Word i of a block, little-endian whatever the host's order.
inline std::uint32_t word(const std::uint8_t* block, int i) {
    std::uint32_t w;
    // Copied rather than read through a cast pointer, because block may start at any address.
    std::memcpy(&w, block + 4 * i, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

// The 64 steps over one block of 16 words, on chaining words kept in registers by the caller.
template <class Word>
inline __attribute__((always_inline)) void compress(std::uint32_t& sa, std::uint32_t& sb, std::uint32_t& sc,
                                                    std::uint32_t& sd, Word x) {
    // The steps work on copies, as the incoming chaining values are needed unchanged for the
    // additions at the end.
    std::uint32_t a = sa, b = sb, c = sc, d = sd;

    // This round takes the words in order. The next three start at word 1, 5 and 0 and advance by
    // 5, 3 and 7 modulo 16, so each round uses every word once.
    step<F>(a, b, c, d, x(0), 7, 0xd76aa478);
    step<F>(d, a, b, c, x(1), 12, 0xe8c7b756);
    step<F>(c, d, a, b, x(2), 17, 0x242070db);
    step<F>(b, c, d, a, x(3), 22, 0xc1bdceee);
    step<F>(a, b, c, d, x(4), 7, 0xf57c0faf);
    step<F>(d, a, b, c, x(5), 12, 0x4787c62a);
    step<F>(c, d, a, b, x(6), 17, 0xa8304613);
    step<F>(b, c, d, a, x(7), 22, 0xfd469501);
    step<F>(a, b, c, d, x(8), 7, 0x698098d8);
    step<F>(d, a, b, c, x(9), 12, 0x8b44f7af);
    step<F>(c, d, a, b, x(10), 17, 0xffff5bb1);
    step<F>(b, c, d, a, x(11), 22, 0x895cd7be);
    step<F>(a, b, c, d, x(12), 7, 0x6b901122);
    step<F>(d, a, b, c, x(13), 12, 0xfd987193);
    step<F>(c, d, a, b, x(14), 17, 0xa679438e);
    step<F>(b, c, d, a, x(15), 22, 0x49b40821);

    step<G>(a, b, c, d, x(1), 5, 0xf61e2562);
    step<G>(d, a, b, c, x(6), 9, 0xc040b340);
    step<G>(c, d, a, b, x(11), 14, 0x265e5a51);
    step<G>(b, c, d, a, x(0), 20, 0xe9b6c7aa);
    step<G>(a, b, c, d, x(5), 5, 0xd62f105d);
    step<G>(d, a, b, c, x(10), 9, 0x02441453);
    step<G>(c, d, a, b, x(15), 14, 0xd8a1e681);
    step<G>(b, c, d, a, x(4), 20, 0xe7d3fbc8);
    step<G>(a, b, c, d, x(9), 5, 0x21e1cde6);
    step<G>(d, a, b, c, x(14), 9, 0xc33707d6);
    step<G>(c, d, a, b, x(3), 14, 0xf4d50d87);
    step<G>(b, c, d, a, x(8), 20, 0x455a14ed);
    step<G>(a, b, c, d, x(13), 5, 0xa9e3e905);
    step<G>(d, a, b, c, x(2), 9, 0xfcefa3f8);
    step<G>(c, d, a, b, x(7), 14, 0x676f02d9);
    step<G>(b, c, d, a, x(12), 20, 0x8d2a4c8a);

    step<H>(a, b, c, d, x(5), 4, 0xfffa3942);
    step<H>(d, a, b, c, x(8), 11, 0x8771f681);
    step<H>(c, d, a, b, x(11), 16, 0x6d9d6122);
    step<H>(b, c, d, a, x(14), 23, 0xfde5380c);
    step<H>(a, b, c, d, x(1), 4, 0xa4beea44);
    step<H>(d, a, b, c, x(4), 11, 0x4bdecfa9);
    step<H>(c, d, a, b, x(7), 16, 0xf6bb4b60);
    step<H>(b, c, d, a, x(10), 23, 0xbebfbc70);
    step<H>(a, b, c, d, x(13), 4, 0x289b7ec6);
    step<H>(d, a, b, c, x(0), 11, 0xeaa127fa);
    step<H>(c, d, a, b, x(3), 16, 0xd4ef3085);
    step<H>(b, c, d, a, x(6), 23, 0x04881d05);
    step<H>(a, b, c, d, x(9), 4, 0xd9d4d039);
    step<H>(d, a, b, c, x(12), 11, 0xe6db99e5);
    step<H>(c, d, a, b, x(15), 16, 0x1fa27cf8);
    step<H>(b, c, d, a, x(2), 23, 0xc4ac5665);

    step<I>(a, b, c, d, x(0), 6, 0xf4292244);
    step<I>(d, a, b, c, x(7), 10, 0x432aff97);
    step<I>(c, d, a, b, x(14), 15, 0xab9423a7);
    step<I>(b, c, d, a, x(5), 21, 0xfc93a039);
    step<I>(a, b, c, d, x(12), 6, 0x655b59c3);
    step<I>(d, a, b, c, x(3), 10, 0x8f0ccc92);
    step<I>(c, d, a, b, x(10), 15, 0xffeff47d);
    step<I>(b, c, d, a, x(1), 21, 0x85845dd1);
    step<I>(a, b, c, d, x(8), 6, 0x6fa87e4f);
    step<I>(d, a, b, c, x(15), 10, 0xfe2ce6e0);
    step<I>(c, d, a, b, x(6), 15, 0xa3014314);
    step<I>(b, c, d, a, x(13), 21, 0x4e0811a1);
    step<I>(a, b, c, d, x(4), 6, 0xf7537e82);
    step<I>(d, a, b, c, x(11), 10, 0xbd3af235);
    step<I>(c, d, a, b, x(2), 15, 0x2ad7d2bb);
    step<I>(b, c, d, a, x(9), 21, 0xeb86d391);

    // The block's result is added to the values it started from, not stored in their place; the
    // sums are the input of the next block.
    sa += a;
    sb += b;
    sc += c;
    sd += d;
}

// Whole blocks straight from the caller's bytes; the chaining words stay in registers from block to block.
void transformBlocks(std::uint32_t state[4], const std::uint8_t* in, std::size_t blocks) {
    // With blocks at 0 nothing is read from in and the state is written back unchanged, which
    // MD5Update relies on when it has no whole block left.
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; blocks > 0; --blocks, in += 64) compress(a, b, c, d, [in](int i) { return word(in, i); });
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
}

void transformBytes(std::uint32_t state[4], const std::uint8_t* block) { transformBlocks(state, block, 1); }

// Volatile stores so that wiping the context is not optimised away.
void wipe(void* p, std::size_t n) {
    volatile std::uint8_t* b = static_cast<volatile std::uint8_t*>(p);
    while (n--) *b++ = 0;
}

}  // namespace

// The four start values are fixed by the MD5 standard. The buffer needs no clearing, because a
// count of 0 marks it as empty and its bytes are written before they are read.
void MD5Init(MD5Context& context) {
    context.state[0] = 0x67452301;
    context.state[1] = 0xEFCDAB89;
    context.state[2] = 0x98BADCFE;
    context.state[3] = 0x10325476;
    context.count[0] = context.count[1] = 0;
}

void MD5Update(MD5Context& context, const void* data, std::uint32_t length) {
    if (length == 0) return;
    const auto* in = static_cast<const std::uint8_t*>(data);
    // Bytes waiting in the buffer, taken before the count is raised: a count of 808 bits is 101
    // bytes, so 37 are waiting.
    std::uint32_t buffered = (context.count[0] >> 3) & 0x3F;

    // The shift loses the top three bits of length, which length >> 29 adds to the high word
    // below. A sum smaller than its addend shows that the low word wrapped. For a length of
    // 0x20000000, bitsLow is 0 and the high word grows by 1.
    const std::uint32_t bitsLow = length << 3;
    context.count[0] += bitsLow;
    if (context.count[0] < bitsLow) ++context.count[1];
    context.count[1] += length >> 29;

    std::uint32_t i = 0;
    if (buffered != 0) {
        const std::uint32_t room = 64 - buffered;
        // Still short of a full block: nothing is hashed, and the count raised above already
        // records the new fill level.
        if (length < room) {
            std::memcpy(context.buffer + buffered, in, length);
            return;
        }
        std::memcpy(context.buffer + buffered, in, room);
        transformBytes(context.state, context.buffer);
        i = room;
    }
    const std::uint32_t blocks = (length - i) / 64;
    transformBlocks(context.state, in + i, blocks);
    i += blocks * 64;
    // The buffer is free here, either empty from the start or just hashed, so the tail of at most
    // 63 bytes goes to its beginning.
    if (i < length) std::memcpy(context.buffer, in + i, length - i);
}

void MD5Final(std::uint8_t digest[16], MD5Context& context) {
    // At most 63 bytes are waiting, so the 0x80 marker fits in the current block.
    std::uint32_t n = (context.count[0] >> 3) & 0x3F;
    context.buffer[n++] = 0x80;
    // The last 8 bytes of the final block hold the message length. With 55 bytes waiting n becomes
    // 56 and one block is enough; with 56 it becomes 57, so this block is filled with zeros and
    // hashed and the length goes into a second one.
    if (n <= 56) {
        std::memset(context.buffer + n, 0, 56 - n);
    } else {
        std::memset(context.buffer + n, 0, 64 - n);
        transformBytes(context.state, context.buffer);
        std::memset(context.buffer, 0, 56);
    }
    // The padding bypassed MD5Update, so count still holds the length of the message alone. It is
    // written low byte first whatever the host's order.
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b) context.buffer[56 + 4 * w + b] = std::uint8_t(context.count[w] >> (8 * b));
    transformBytes(context.state, context.buffer);
    for (int w = 0; w < 4; ++w)
        for (int b = 0; b < 4; ++b) digest[4 * w + b] = std::uint8_t(context.state[w] >> (8 * b));
    wipe(&context, sizeof context);
}

// The words are used as numbers in host order; a caller that starts from bytes has to assemble
// them little-endian beforehand.
void MD5Transform(std::uint32_t state[4], const std::uint32_t x[16]) {
    compress(state[0], state[1], state[2], state[3], [x](int i) { return x[i]; });
}

MD5Digest MD5Of(const void* data, std::size_t length) {
    MD5Context context;
    MD5Init(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    // MD5Update takes a 32-bit length, so a larger buffer is fed in pieces of 1 GiB. That is a
    // multiple of 64, so no piece but the last leaves bytes in the context's buffer. A length of 0
    // skips the loop and gives the digest of the empty message.
    constexpr std::size_t kChunk = std::size_t(1) << 30;
    while (length > 0) {
        const std::size_t n = length < kChunk ? length : kChunk;
        MD5Update(context, p, static_cast<std::uint32_t>(n));
        p += n;
        length -= n;
    }
    MD5Digest digest;
    MD5Final(digest.data(), context);
    return digest;
}

}  // namespace zt::support

// Device answers at the HID command link: the 1023/67 and 65-byte exchanges, the Airoha answer assembled from
// chunks, and the word counts of item answers and item-write reports.
#include "core/link/hid_transport.h"
#include "fuzz/fuzz_hid_device.h"
#include "fuzz/fuzz_target.h"

using namespace zt::link;
using zt::fuzz::require;

// Plays up to eight exchanges against one fake device. The stream that picks each case and its
// command bytes is also handed to the device, so one input decides both sides of the talk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zt::fuzz::ByteStream input(data, size);
    zt::fuzz::InstantClock clock;
    zt::fuzz::FuzzHidDevice device(input, clock);
    const HidExchangeLimits limits{100, 50};
    // The cap bounds the work for a long input, and an exhausted stream ends the run early.
    for (int round = 0; round < 8 && !input.empty(); ++round) {
        switch (input.take() % 4) {
            case 0: {
                CommandReport report = MakeCommandReport(input.take(), input.take());
                StatusResponse response{};
                const HidExchangeResult result = ExchangeHidCommand(&device, report, response, limits);
                require(!result || response[kResponseStatus] == STATUS_CMD_COMPLETED_OK, "a success ends on status 0");
                require(result.error != HidExchangeError::BadStatus || result.status == response[kResponseStatus],
                        "a bad status is the one the device sent");
                // The count is checked before the swap, which relies on it to know how many words
                // to turn.
                require(ResponseWordCount(response) <= 31, "an item answer holds at most 31 words");
                const int words = SwapResponseWords(response);
                // The count is taken again after the swap, so this also shows that turning the
                // words leaves the count itself unchanged.
                require(words == ResponseWordCount(response), "every counted word is turned");
                // Runs on to index 39, past the 31 words an answer can hold, so that indexes out
                // of range are tried too.
                for (int k = 0; k < 40; ++k) ResponseWord(response, k);
                break;
            }
            case 1: {
                Report65 report = MakeReport65(input.take(), input.take());
                Report65 response{};
                const bool ok = ExecuteHidCommand(&device, report, response, limits);
                require(!ok || response[kResponseStatus] == STATUS_CMD_COMPLETED_OK, "a success ends on status 0");
                break;
            }
            case 2: {
                // The remainder keeps the first argument within 0 to 5.
                AirohaReport report = MakeAirohaReport(input.take() % 6, input.take());
                AirohaReport answer{};
                const bool ok = ExecuteAirohaCommand(&device, report, answer, clock);
                if (ok) {
                    // The expected length is looked up from byte 2 of the report, and only for a
                    // success; a failed exchange promises nothing about the answer.
                    require(answer[kAirohaAnswerCount] == GetAirohaResponseLength(report[2]),
                            "a whole answer has the command's length");
                }
                break;
            }
            default: {
                CommandReport report{};
                const auto bytes = input.take(kCommandReportSize);
                // The report starts zeroed, so bytes that the copy does not reach are zero rather
                // than left over.
                std::copy(bytes.begin(), bytes.end(), report.begin());
                require(SwapResponseWordsFromByte3(report) <= 509, "an item-write report holds at most 509 words");
                break;
            }
        }
    }
    return 0;
}

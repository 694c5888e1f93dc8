#pragma once
// USB DFU 1.1 requests carried over HID feature reports: finds one HID interface, downloads a DFU file to it
// (upgrade) or uploads its firmware image into a DFU file (backup) on a worker thread with a progress value, and
// resets it. Every failure is a negative code (hid_dfu_error_msg.h) with a last-error text.
//
// Feature reports (L = the interface's feature report length, report id included):
//   1 set  [1, 1, block (16-bit LE), length (16-bit LE; 0 ends the download), payload, zeros]   L bytes
//   1 get  [1, length (16-bit LE), -, -, -, payload]                                           L bytes
//   2 get  [2, bStatus, bwPollTimeout (24-bit LE, ms), bState, -]                              7 bytes
//   3 set  [3, 4] clear status, [3, 0xFF] reset the device                                     2 bytes
// A DFU file is the image followed by the 16-byte USB DFU suffix; the image's own length is the 32-bit LE value at
// its byte offset 10.
//
// The owner hands the engine its HID and clock for the engine's whole life; the flat C functions over one engine
// are a library of their own (hiddfu_api/).
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/support/crc32.h"
#include "core/support/hi_res_clock.h"
#include "core/support/hid_dfu_error_msg.h"
#include "core/support/thread.h"
#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::support {

class CHidDfuEngine : public Threadable {
  public:
    CHidDfuEngine(platform::IHid& hid, platform::IClock& clock);
    ~CHidDfuEngine() override;

    // usage and usagePage 0 match any.
    int Connect(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t usage, std::uint16_t usagePage);
    int Disconnect();
    bool IsConnected() const;
    int StartBackup(const char* fileName);
    int StartUpgrade(const char* fileName);
    int ResetDevice();
    // 0 to 100; 100 when no operation runs.
    std::uint8_t GetProgress() const;
    // -1 before the first start, kBusy while running, else the last operation's result.
    int GetResult() const;
    std::string GetLastErrorText() const;
    int SendReport(const std::uint8_t* report, std::size_t length);

  private:
    using Operation = int (CHidDfuEngine::*)();

    std::uint32_t Run() override;
    int StartOperation(const char* fileName, Operation operation, bool needsFeatureLength);
    void SetProgress(std::uint8_t progress);
    void SetProgressFromBytesLeft(std::uint64_t left, std::uint64_t total);

    int CheckDfuFile(std::FILE* file, std::uint64_t& imageSize);
    int ReadUploadBlock(std::uint8_t* buffer, std::size_t bufferLength, std::size_t& replyLength);
    int WriteDownloadBlock(std::size_t maxPayload, std::uint8_t* buffer, std::uint64_t& dataLeft,
                           std::uint16_t& blockNumber);
    void BuildDownloadReport(std::uint8_t* buffer, std::uint16_t blockNumber, std::uint16_t payloadLength) const;
    static std::uint32_t GetImageLength(const std::uint8_t* image);
    int GetStatus(std::uint8_t& status, std::uint8_t& state);
    int CheckStatus(bool final);
    int ClearStatus();
    int CompleteDownload(std::uint8_t* buffer, std::uint16_t blockNumber);
    int DoBackup();
    int DoUpgrade();
    int sendControl(std::uint8_t command);

    platform::IHid& hid_;
    HiResClock clock_;
    platform::HidHandle device_;
    std::uint16_t featureReportLength_ = 0;
    HidDfuErrorMsg errors_;
    Operation operation_ = nullptr;
    std::string fileName_;
    mutable CriticalSectionLock progressLock_;
    std::uint8_t progress_ = 0;
    std::uint32_t pollTimeoutMs_ = 0;
};

}  // namespace zt::support

#include "core/app/camera_firmware.h"

#include <unistd.h>

#include <string_view>

#include "core/device/versions.h"
#include "core/link/dfu/removable_drive_files.h"
#include "core/link/hid_transport.h"
#include "core/support/files.h"
#include "core/support/thread.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"

namespace zt::app {

namespace {

namespace fs = std::filesystem;
using End = CameraStepResult::End;

constexpr CameraImageFiles kCameraFiles[] = {
    {0x5510, "Jexavo.VER", "__jexavo_firmware__.bin", "FWCARCAM.bin"},  // Jexavo
    {0x5580, "jexavopro.bin", "__jexavo_pro_firmware__.bin", "SD_JexavoPRO.bin"},  // JexavoPRO
    {0x5570, "MISC/version.conf", "__jexavo_uzamel_firmware__.bin", "AmbaSysFW_JexavoUzamel.bin"},  // JexavoUzamel
    {0x5576, "MISC/version.conf", "__zorvak_tavquil_firmware__.bin", "AmbaSysFW_Zorvak-Tavquil.bin"},
    {0x3060, "MISC/version.conf", "__zaqril_pro_firmware__.bin", "AmbaSysFW_ZaqrilPro.bin"},  // ZaqrilPro
    {0x3232, "MISC/version.conf", "__zojvik_firmware__.bin", "AmbaSysFW_Zojvik.bin"},  // Zojvik
    {0x3240, "MISC/version.conf", "__jeskalzojvik_firmware__.bin", "AmbaSysFW_JeskalZojvik.bin"},  // JeskalZojvik
};

// The product whose camera is given time of its own to flash itself after it was switched on.
constexpr int kSlowFlashingCamera = 0x5580;
// A version file is a line or two; anything longer is not one.
constexpr std::size_t kMaxVersionFileSize = 4096;

// The ways the step switches the camera and waits for the state it wants (command 34's byte 3: nonzero on).
struct PowerUse {
    int attempts = 30;
    bool actsWhenOn = true;  // the state at which the use acts
    std::uint8_t command = 0;  // sent then; 0: reaching the state is enough
    int waitBeforeCommandMs = 0;
    int waitOtherStateMs = 1000;
    int waitQueryFailedMs = 500;
    bool fallbackCommand = false;  // a failed sixth query sends the command all the same
    const char* commandFails = "";
    const char* fallbackFails = "";
    const char* attemptsUsedUp = "";
};

constexpr std::uint8_t kOn = link::COMMAND_CAMERA_ON;
constexpr std::uint8_t kOff = link::COMMAND_CAMERA_OFF;
// A query that fails says nothing about the camera: the uses that only confirm a state never take it as reached.
constexpr PowerUse kConfirmOn{.actsWhenOn = true, .attemptsUsedUp = "[4][1]"};
constexpr PowerUse kOffWhenCurrent{.actsWhenOn = true,
                                   .command = kOff,
                                   .fallbackCommand = true,
                                   .commandFails = "[3][2]",
                                   .fallbackFails = "[3][2]",
                                   .attemptsUsedUp = "[4][2]"};
constexpr PowerUse kOffAfterCopy{.actsWhenOn = true,
                                 .command = kOff,
                                 .fallbackCommand = true,
                                 .commandFails = "[0][0]",
                                 .fallbackFails = "[3][2]",
                                 .attemptsUsedUp = "[4][2]"};
constexpr PowerUse kOnAfterCopy{.actsWhenOn = false,
                                .command = kOn,
                                .fallbackCommand = true,
                                .commandFails = "[3][3]",
                                .fallbackFails = "[1][1]",
                                .attemptsUsedUp = "[4][3]"};
// The slow camera, once it has flashed itself: up to 100 queries a second apart until it reports off (the off
// command goes all the same), then five seconds before it is switched on again.
constexpr PowerUse kFinished{.attempts = 100,
                             .actsWhenOn = false,
                             .command = kOff,
                             .waitQueryFailedMs = 1000,
                             .commandFails = "[5][0]",
                             .attemptsUsedUp = "[5][1]"};
constexpr PowerUse kOnAgain{.actsWhenOn = false,
                            .command = kOn,
                            .waitBeforeCommandMs = 5000,
                            .waitQueryFailedMs = 1000,
                            .commandFails = "[5][2]",
                            .attemptsUsedUp = "[5][3]"};
constexpr PowerUse kOffAfterRecheck{.actsWhenOn = true,
                                    .command = kOff,
                                    .fallbackCommand = true,
                                    .commandFails = "[3][4]",
                                    .fallbackFails = "[3][2]",
                                    .attemptsUsedUp = "[4][4]"};
constexpr PowerUse kConfirmOff{.actsWhenOn = false, .attemptsUsedUp = "[4][5]"};
constexpr int kFallbackAttempt = 5;

// The step's waits. The camera group's camera is confirmed on a second after it was switched on; the Kuzmarl
// family's after two.
constexpr int kAfterOnMs = 1000;
constexpr int kKuzmarlAfterOnMs = 2000;
// Once on, the camera shows its drive within this time.
constexpr int kDriveShowsMs = 10000;
// Between searches for the drive and between rounds of the re-check; after the drive was found.
constexpr int kSearchPauseMs = 1000;
// Once switched off, before the step ends.
constexpr int kOffSettlesMs = 10000;
// After the copy, before the camera is switched off; between off and on again (the Kuzmarl family's camera
// is given longer).
constexpr int kBeforeOffMs = 2000;
constexpr int kOffBeforeOnMs = 2000;
constexpr int kKuzmarlOffBeforeOnMs = 10000;
// Once on again, the camera flashes itself from the image; the slow camera is given longer, then time to go off
// and to come on again.
constexpr int kFlashingMs = 15000;
constexpr int kSlowFlashingMs = 30000;
constexpr int kSlowOffMs = 10000;
constexpr int kSlowOnMs = 10000;
// A version file found on a re-check is read this long after.
constexpr int kVersionFileSettlesMs = 2000;
// After the re-check, before the camera is switched off; after that, before its off state is confirmed.
constexpr int kBeforeLastOffMs = 3000;
constexpr int kBeforeOffConfirmedMs = 1000;
// How many times the drive is looked for, and how many rounds the re-check makes.
constexpr int kGroupDriveSearches = 70;
constexpr int kKuzmarlDriveSearches = 20;
constexpr int kGroupRechecks = 200;
constexpr int kKuzmarlRechecks = 120;

struct Switched {
    bool stopped = false;
    bool switched = false;
    const char* failure = nullptr;  // a command failed: its code
};

class Step {
  public:
    Step(CameraStepLinks& links, const CameraImageFiles& files) : l_(links), files_(files) {}

    bool wait(int ms) { return support::WaitUnlessStopped(l_.clock, l_.stop, ms); }

    bool command(std::uint8_t c) {
        const link::CommandReport report = link::MakeCommandReport(c);
        link::StatusResponse answer{};
        const bool ok = link::ExecuteHidCommand(l_.headset, report, answer);
        support::Trace(support::TraceArea::Update, "camera step: %s %s",
                       c == kOn ? "COMMAND_CAMERA_ON" : "COMMAND_CAMERA_OFF", ok ? "OK" : "FAIL");
        return ok;
    }
    // The camera's power state; nothing when the query failed.
    std::optional<bool> cameraOn() {
        const link::CommandReport report = link::MakeCommandReport(link::COMMAND_CAMERA_STATUS);
        link::StatusResponse answer{};
        if (!link::ExecuteHidCommand(l_.headset, report, answer)) return std::nullopt;
        return answer[3] != 0;
    }

    Switched power(const PowerUse& use) {
        Switched out;
        for (int attempt = 0; attempt < use.attempts; ++attempt) {
            const std::optional<bool> on = cameraOn();
            if (on && *on == use.actsWhenOn) {
                if (use.command == 0) {
                    support::Trace(support::TraceArea::Update, "camera step: the camera reports it is %s",
                                   use.actsWhenOn ? "on" : "off");
                    out.switched = true;
                    return out;
                }
                if (use.waitBeforeCommandMs && !wait(use.waitBeforeCommandMs)) return stopped(out);
                if (command(use.command)) out.switched = true;
                else out.failure = use.commandFails;
                return out;
            }
            if (!on && attempt == kFallbackAttempt && use.fallbackCommand) {
                if (command(use.command)) out.switched = true;
                else out.failure = use.fallbackFails;
                return out;
            }
            if (!wait(on ? use.waitOtherStateMs : use.waitQueryFailedMs)) return stopped(out);
        }
        return out;
    }

    static Switched& stopped(Switched& s) {
        s.stopped = true;
        return s;
    }

    // The first drive that holds the version file.
    std::optional<link::DriveFile> findDrive() { return link::FindPathOnRemovableDrive(l_.drives, files_.versionFile); }

    void removeFromCopyDrive(bool staging, bool image) {
        if (copyRoot_.empty()) return;
        if (staging) ::unlink((copyRoot_ / files_.stagingFile).c_str());
        if (image) ::unlink((copyRoot_ / files_.imageFile).c_str());
    }

    // What a failure leaves on the copy drive: nothing of ours, or the image that was read back whole.
    enum class Leave { Nothing, VerifiedImage };
    CameraStepResult fail(std::string_view code, std::string (*detail)(int), std::string trace,
                          Leave leave = Leave::Nothing) {
        // The camera would flash itself from what is left at its next power-on.
        if (leave == Leave::Nothing) removeFromCopyDrive(true, true);
        support::Trace(support::TraceArea::Update, "camera step failed %.*s: %s", static_cast<int>(code.size()),
                       code.data(), trace.c_str());
        CameraStepResult r;
        r.end = End::Failed;
        r.trace = std::move(trace);
        r.text = [code = std::string(code), detail](int language) {
            return detail(language) + " " + code + ". " + text::GetTextTryAgain(language) + ".";
        };
        return r;
    }
    CameraStepResult failSwitch(const Switched& s, const PowerUse& use, const char* what,
                                Leave leave = Leave::Nothing) {
        return fail(s.failure ? s.failure : use.attemptsUsedUp, text::GetTextCannotGetStatus, what, leave);
    }
    // Runs the use; nothing when the camera switched, else how the step ends.
    std::optional<CameraStepResult> powerOrEnd(const PowerUse& use, const char* what, Leave leave = Leave::Nothing) {
        const Switched sw = power(use);
        if (sw.stopped) return stop();
        if (!sw.switched) return failSwitch(sw, use, what, leave);
        return std::nullopt;
    }
    CameraStepResult stop() {
        support::Trace(support::TraceArea::Update, "%s", "camera step stopped");
        removeFromCopyDrive(true, true);
        CameraStepResult r;
        r.end = End::Stopped;
        return r;
    }

    fs::path copyRoot_;  // the drive the image was written to; empty while nothing was written

  private:
    CameraStepLinks& l_;
    const CameraImageFiles& files_;
};

bool SameVersion(const CameraVersion& v, const CameraBlock& block) {
    return device::CompareVersion2(v.major, v.minor, block.major, block.minor) == 0;
}

// The codes of the copy's failures.
struct CopyCodes {
    const char* write;
    const char* rename;
    const char* readBack;
    const char* digest;
    const char* size;
};
constexpr CopyCodes kGroupCopyCodes{"[2][0]", "[2][1]", "[2][9]", "[2][10]", "[2][4]"};

// The image onto the camera's drive: written under the staging name, renamed without replacing anything, read
// back and compared. Nothing when the step goes on, also when no drive was there or the staging file could not be
// created (nothing was written; the re-check then shows the old version).
std::optional<CameraStepResult> CopyImage(Step& s, const CameraBlock& block, const CameraImageFiles& files,
                                          const CopyCodes& codes) {
    const auto drive = s.findDrive();
    if (!drive) return std::nullopt;
    const auto cannot = text::GetTextCannotGetStatus;
    const fs::path staging = drive->root / files.stagingFile;
    const fs::path image = drive->root / files.imageFile;
    const std::string_view bytes(reinterpret_cast<const char*>(block.data.data()), block.data.size());
    std::string why;
    const support::StagedWrite written = support::writeStagedFile(staging, image, bytes, &why);
    if (written != support::StagedWrite::kNotWritten) {
        s.copyRoot_ = drive->root;
        if (written == support::StagedWrite::kNotRenamed)
            return s.fail(codes.rename, text::GetTextCameraUpdateFailed, why);
        const auto back = support::readWholeFile(image, &why, bytes.size() + 1);
        if (!back) return s.fail(codes.readBack, cannot, "read back " + image.string() + ": " + why);
        if (support::MD5Of(back->data(), back->size()) != block.digest)
            return s.fail(codes.digest, cannot, "digest of " + image.string());
        if (back->size() != bytes.size()) return s.fail(codes.size, cannot, "size of " + image.string());
        support::Trace(support::TraceArea::Update, "camera step: image copied to %s and read back, %zu bytes",
                       image.c_str(), back->size());
    } else if (why.starts_with("create")) {
        support::Trace(support::TraceArea::Update, "camera image not written: %s", why.c_str());
    } else {
        s.copyRoot_ = drive->root;
        return s.fail(codes.write, cannot, why);
    }
    return std::nullopt;
}

// The version file again on every drive, up to attempts rounds, until one shows the block's version. Nothing
// once one does; a drive with another version fails at once. A failure leaves the copy drive as leave says.
std::optional<CameraStepResult> RecheckVersion(Step& s, CameraStepLinks& links, const CameraBlock& block,
                                               const CameraImageFiles& files, int attempts, const char* differs,
                                               const char* notFound, Step::Leave leave) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        for (const fs::path& root : links.drives.mountPoints()) {
            const auto file = link::FindPathBelow(root, files.versionFile);
            if (!file) continue;
            if (!s.wait(kVersionFileSettlesMs)) return s.stop();
            const auto version = ReadCameraVersionFile(*file);
            if (!version) break;
            if (!SameVersion(*version, block))
                return s.fail(differs, text::GetTextCameraUpdateFailed,
                              "version " + std::to_string(version->major) + "." + std::to_string(version->minor),
                              leave);
            support::Trace(support::TraceArea::Update, "camera step: re-check, %s tells %d.%d", file->c_str(),
                           version->major, version->minor);
            return std::nullopt;
        }
        if (!s.wait(kSearchPauseMs)) return s.stop();
    }
    return s.fail(notFound, text::GetTextCameraUpdateFailed, "no drive with a readable version file", leave);
}

// The first scan: up to attempts searches for the camera's drive, a second apart. On the drive a staging file left
// by an earlier attempt is removed and the version compared. Nothing when no drive showed up.
std::optional<bool> FindCamera(Step& s, const CameraBlock& block, const CameraImageFiles& files, int attempts,
                               bool& stopped) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (const auto drive = s.findDrive()) {
            ::unlink((drive->root / files.stagingFile).c_str());
            const auto version = ReadCameraVersionFile(drive->file);
            if (version)
                support::Trace(support::TraceArea::Update,
                               "camera step: drive found, %s tells %d.%d, the image is %d.%d", drive->file.c_str(),
                               version->major, version->minor, block.major, block.minor);
            else
                support::Trace(support::TraceArea::Update, "camera step: drive found, %s not readable",
                               drive->file.c_str());
            return version && SameVersion(*version, block);
        }
        if (!s.wait(kSearchPauseMs)) {
            stopped = true;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

CameraStepResult NoCameraDrive(const CameraImageFiles& files) {
    support::Trace(support::TraceArea::Update, "camera step failed: no removable drive holds %s", files.versionFile);
    CameraStepResult r;
    r.end = CameraStepResult::End::Failed;
    r.text = text::GetTextCheckSdCard;
    r.trace = std::string("no drive with ") + files.versionFile;
    return r;
}

}  // namespace

const CameraImageFiles* FindCameraImageFiles(int nProductId) {
    for (const CameraImageFiles& f : kCameraFiles)
        if (f.productId == nProductId) return &f;
    return nullptr;
}

std::optional<CameraVersion> ReadCameraVersionFile(const fs::path& file) {
    const auto text = support::readWholeFile(file, nullptr, kMaxVersionFileSize);
    if (!text) return std::nullopt;
    std::string joined;
    for (char c : *text)
        if (c != '\r' && c != '\n') joined += c;
    CameraVersion v;
    const std::string_view all(joined);
    const auto first = all.find('.');
    v.major = device::ReadDecimal(all.substr(0, first));
    if (first != std::string_view::npos) {
        const std::string_view rest = all.substr(first + 1);
        v.minor = device::ReadDecimal(rest.substr(0, rest.find('.')));
    }
    return v;
}

CameraStepResult UpdateCameraFirmware(CameraStepLinks& links, const CameraBlock& block, const CameraImageFiles& files) {
    Step s(links, files);
    const auto cannot = text::GetTextCannotGetStatus;

    // 1. The camera on.
    if (!s.command(kOn)) return s.fail("[1][0]", cannot, "COMMAND_CAMERA_ON");
    if (!s.wait(kAfterOnMs)) return s.stop();
    if (auto end = s.powerOrEnd(kConfirmOn, "camera not on")) return *end;
    if (!s.wait(kDriveShowsMs)) return s.stop();

    // 2. Its drive, by the version file.
    bool stopped = false;
    const std::optional<bool> current = FindCamera(s, block, files, kGroupDriveSearches, stopped);
    if (stopped) return s.stop();
    if (!current) return NoCameraDrive(files);
    const bool upToDate = *current;
    if (!s.wait(kSearchPauseMs)) return s.stop();

    if (upToDate) {
        if (auto end = s.powerOrEnd(kOffWhenCurrent, "camera not off")) return *end;
        if (!s.wait(kOffSettlesMs)) return s.stop();
        return {};
    }

    // 3. The image onto the drive.
    if (auto end = CopyImage(s, block, files, kGroupCopyCodes)) return *end;

    // 4. Off and on again: the camera flashes itself from the image.
    if (!s.wait(kBeforeOffMs)) return s.stop();
    if (auto end = s.powerOrEnd(kOffAfterCopy, "camera not off after the copy")) return *end;
    if (!s.wait(kOffBeforeOnMs)) return s.stop();
    if (auto end = s.powerOrEnd(kOnAfterCopy, "camera not on after the copy")) return *end;
    if (!s.wait(kFlashingMs)) return s.stop();
    if (files.productId == kSlowFlashingCamera) {
        if (!s.wait(kSlowFlashingMs)) return s.stop();
        if (auto end = s.powerOrEnd(kFinished, "camera did not finish")) return *end;
        if (!s.wait(kSlowOffMs)) return s.stop();
        if (auto end = s.powerOrEnd(kOnAgain, "camera not on again")) return *end;
        if (!s.wait(kSlowOnMs)) return s.stop();
    }

    // 5. The version file again, until a drive shows it, and the camera off. The image passed its checks and the
    // camera has had its power cycle: whatever fails from here leaves the image for the camera's next power-on.
    constexpr Step::Leave kKeep = Step::Leave::VerifiedImage;
    if (auto end = RecheckVersion(s, links, block, files, kGroupRechecks, "[2][2]", "[2][3]", kKeep)) return *end;
    if (!s.wait(kBeforeLastOffMs)) return s.stop();
    const Switched off = s.power(kOffAfterRecheck);
    if (off.stopped) return s.stop();
    if (!off.switched) return s.failSwitch(off, kOffAfterRecheck, "camera not off after the re-check", kKeep);
    if (!s.wait(kBeforeOffConfirmedMs)) return s.stop();
    if (auto end = s.powerOrEnd(kConfirmOff, "camera not confirmed off", kKeep)) return *end;
    return {};
}

CameraStepResult UpdateKuzmarlCamera(CameraStepLinks& links, const CameraBlock& block, const CameraImageFiles& files) {
    Step s(links, files);
    const auto cannot = text::GetTextCannotGetStatus;
    // One command for each switch; a failed one ends the step.
    auto switchOrFail = [&](std::uint8_t c, const char* code, const char* what) -> std::optional<CameraStepResult> {
        if (s.command(c)) return std::nullopt;
        return s.fail(code, cannot, what);
    };

    if (auto end = switchOrFail(kOn, "[50][C][0]", "COMMAND_CAMERA_ON")) return *end;
    if (!s.wait(kKuzmarlAfterOnMs)) return s.stop();
    if (s.cameraOn() != std::optional<bool>(true)) return s.fail("[50][C][1]", cannot, "camera not on");
    if (!s.wait(kDriveShowsMs)) return s.stop();

    bool stopped = false;
    const std::optional<bool> current = FindCamera(s, block, files, kKuzmarlDriveSearches, stopped);
    if (stopped) return s.stop();
    if (!current) return NoCameraDrive(files);
    if (!s.wait(kSearchPauseMs)) return s.stop();

    if (*current) {
        if (auto end = switchOrFail(kOff, "[50][c][2]", "camera not off")) return *end;
        if (!s.wait(kOffSettlesMs)) return s.stop();
        return {};
    }

    constexpr CopyCodes kCodes{"[50][c][3]", "[50][c][4]", "[50][c][5]", "[50][c][6]", "[50][c][7]"};
    if (auto end = CopyImage(s, block, files, kCodes)) return *end;

    if (!s.wait(kBeforeOffMs)) return s.stop();
    if (auto end = switchOrFail(kOff, "[50][c][8]", "camera not off after the copy")) return *end;
    if (!s.wait(kKuzmarlOffBeforeOnMs)) return s.stop();
    if (auto end = switchOrFail(kOn, "[50][c][9]", "camera not on after the copy")) return *end;
    if (!s.wait(kFlashingMs)) return s.stop();

    if (auto end = RecheckVersion(s, links, block, files, kKuzmarlRechecks, "[50][c][10]", "[50][c][12]",
                                  Step::Leave::Nothing))
        return *end;
    if (!s.wait(kBeforeLastOffMs)) return s.stop();
    if (auto end = switchOrFail(kOff, "[50][c][11]", "camera not off after the re-check")) return *end;
    return {};
}

}  // namespace zt::app

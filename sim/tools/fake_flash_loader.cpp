// A stand-in for stm32flash on a simulated serial bridge. It takes the options the program gives stm32flash
// (-b 115200 -w IMAGE -v -g 0x0 PORT), prints the lines stm32flash prints, and behaves as the simulated port tells
// it: PORT is a regular file whose first word is one of
//   ok                the image is written and verified ("Wrote and verified address ..." lines, "Done."), copied
//                     to PORT.flashed, exit 0
//   fail              the boot loader does not answer, exit 1
//   hang              stops after "Write to memory" and waits until it is killed
//   fail-after-write  a write fails after the first pages were written, exit 1
//   verify-mismatch   the first page does not read back as written, exit 1
//   no-done           exit 0, but without verification lines or "Done."
// The arguments it was given go to PORT.args, one a line. A missing PORT fails as stm32flash does.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "fake flash loader: %s\n", why);
    return 1;
}

void banner(const std::string& image, std::size_t size) {
    std::printf("stm32flash 0.7\n\nhttp://stm32flash.sourceforge.net/\n\n");
    std::printf("Using Parser : %s\n", image.ends_with(".hex") ? "Intel HEX" : "Raw BINARY");
    std::printf("Size         : %zu\n", size);
    std::printf("Interface serial_posix: 115200 8E1\nVersion      : 0x22\nOption 1     : 0x00\nOption 2     : 0x00\n");
    std::printf("Device ID    : 0x0410 (STM32F10xxx Medium-density)\n- RAM        : Up to 20KiB  (512b reserved by "
                "bootloader)\n- Flash      : Up to 128KiB (size first sector: 4x1024)\n- Option RAM : 16b\n- System "
                "RAM : 2KiB\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("no port");
    const std::string port = args.back();
    std::string image;
    bool verify = false, baud = false, go = false;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-b" && i + 2 < args.size() && args[i + 1] == "115200") baud = true, ++i;
        else if (args[i] == "-w" && i + 2 < args.size()) image = args[++i];
        else if (args[i] == "-v") verify = true;
        else if (args[i] == "-g" && i + 2 < args.size() && args[i + 1] == "0x0") go = true, ++i;
        else return usage(("unexpected argument " + args[i]).c_str());
    }
    if (!baud || !verify || !go || image.empty()) return usage("expected -b 115200 -w IMAGE -v -g 0x0 PORT");

    std::ifstream portFile(port);
    std::string behaviour;
    if (!(portFile >> behaviour)) {
        std::printf("stm32flash 0.7\n\nhttp://stm32flash.sourceforge.net/\n\n");
        std::fprintf(stderr, "Failed to open port: %s\n", port.c_str());
        return 1;
    }
    {
        std::ofstream record(port + ".args");
        for (const std::string& a : args) record << a << '\n';
    }
    std::ifstream in(image, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Error opening file: %s\n", image.c_str());
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    if (behaviour == "fail") {
        std::printf("stm32flash 0.7\n\nhttp://stm32flash.sourceforge.net/\n\n");
        std::printf("Interface serial_posix: 115200 8E1\n");
        std::fprintf(stderr, "Failed to init device.\n");
        return 1;
    }
    banner(image, bytes.size());
    if (behaviour == "no-done") return 0;
    std::printf("Write to memory\nErasing memory\n");
    std::fflush(stdout);
    if (behaviour == "hang") {
        for (;;) ::pause();
    }
    if (behaviour == "verify-mismatch") {
        std::fprintf(stderr, "Failed to verify at address 0x08000000, expected 0x%02x and found 0xff\n",
                     bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]));
        return 1;
    }
    const std::size_t pages = bytes.size() / 256 + 1;
    for (std::size_t page = 0; page < pages; ++page) {
        if (behaviour == "fail-after-write" && page == 1) {
            std::fprintf(stderr, "\nFailed to write memory at address 0x%08zx\n", 0x08000000 + 256 * page);
            return 1;
        }
        const std::size_t end = std::min(bytes.size(), 256 * (page + 1));
        std::printf("\rWrote and verified address 0x%08zx (%.2f%%) ", 0x08000000 + end,
                    bytes.empty() ? 100.0 : 100.0 * static_cast<double>(end) / static_cast<double>(bytes.size()));
    }
    std::printf("Done.\n\nStarting execution at address 0x08000000... done.\n");
    std::ofstream(port + ".flashed", std::ios::binary) << bytes;
    return behaviour == "ok" ? 0 : 1;
}

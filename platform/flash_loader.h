#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zt::platform {

// One run of an external flash-loader program.
struct LoaderRequest {
    std::filesystem::path program;  // absolute
    std::vector<std::string> arguments;  // without the program's name
    std::chrono::milliseconds timeLimit{0};  // the run is killed once it has taken this long
    const std::atomic<bool>* stop = nullptr;  // the run is killed as soon as this is set
};

struct LoaderResult {
    enum class End {
        Exited,  // ended by itself; exitStatus holds its status
        Signalled,  // ended by a signal it did not get from us
        TimedOut,  // killed at the time limit
        Stopped,  // killed because stop was set
        NotStarted,  // could not be started; error says why
        WatchFailed,  // its output or its end could not be watched (a poll, read or wait error; error says which);
                      // it was killed when it could still be told apart
    };
    End end = End::NotStarted;
    int exitStatus = -1;
    std::string output;  // what it wrote to its standard output and standard error, in order
    std::string error;  // the platform's text when it could not be started or not be watched
};

// Runs a loader program: an argument vector, never a shell command line; the program gets no input and only its
// output channel of our descriptors. Every run is waited for before run() returns.
class IFlashLoader {
  public:
    virtual ~IFlashLoader() = default;
    virtual LoaderResult run(const LoaderRequest& request) = 0;
};

// The first executable file of that name in the folders of pathVariable (a PATH value, folders separated by ':'),
// as an absolute path; nothing when there is none. Relative folders of pathVariable are not searched.
std::optional<std::filesystem::path> findProgramOnPath(const std::string& name, const std::string& pathVariable);

}  // namespace zt::platform

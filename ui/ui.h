#pragma once
namespace zt::ui {
// Runs the program's main window until it closes; returns the process exit code.
int runApplication(int argc, char** argv);
}  // namespace zt::ui

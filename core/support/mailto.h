#pragma once
#include <string>

namespace zt::support {

// A "mailto:" address of an e-mail address, percent-encoded; empty for a text that is no plain address (none or
// more than one '@', nothing before or after it). Every mail link the program opens is built here.
std::string MakeMailtoUrl(const std::string& address);

}  // namespace zt::support

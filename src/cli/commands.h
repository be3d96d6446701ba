// The verbs of dovapack-cli. Each writes everything to `out` and answers the exit code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dovapack::cli {

int RunCheck(const std::vector<std::string>& arguments, std::ostream& out);
int RunSection(const std::vector<std::string>& arguments, std::ostream& out);
int RunRun(const std::vector<std::string>& arguments, std::ostream& out);
int RunSolve(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace dovapack::cli

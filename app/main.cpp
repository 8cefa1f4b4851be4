// The dimensor command's entry point: hands the arguments to the command and
// tells it whether stderr is a terminal that can show a progress line.
#include <unistd.h>

#include <exception>
#include <new>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/size_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Nothing has been saved when a run ends in one of these: bad input's status.
  try {
    return dimensor_app::RunCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
  } catch (const std::bad_alloc&) {
    std::cerr << "dimensor: out of memory; nothing was written\n";
  } catch (const std::exception& failure) {
    std::cerr << "dimensor: " << failure.what() << "; nothing was written\n";
  }
  return dimensor_app::kExitBadInput;
}

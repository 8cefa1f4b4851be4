// The dimensor command's entry point: hands the arguments to the command and
// tells it whether stderr is a terminal that can show a progress line.
#include <unistd.h>

#include <exception>
#include <new>
#include <iostream>
#include <string>
#include <vector>

#include "app/allocator/out_of_memory.h"
#include "app/options.h"
#include "app/size_command.h"

int main(int argc, char** argv) {
  // Nothing has been saved when a run ends in one of these: bad input's status.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return dimensor_app::RunCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0,
                                    /*process_exits_after=*/true);
  } catch (const std::bad_alloc&) {
    dimensor_app::SayOutOfMemory();
  } catch (const std::exception& failure) {
    std::cerr << "dimensor: " << failure.what() << "; nothing was written\n";
  }
  return dimensor_app::kExitBadInput;
}

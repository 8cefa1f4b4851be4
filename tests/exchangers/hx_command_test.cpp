// Exchangers through the `dimensor size` command: bad documents stop the run
// before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/size_command.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A scratch copy of a fixture, removed with its folder at the end of a test.
class ScratchDocument {
 public:
  explicit ScratchDocument(const std::string& fixture) {
    folder_ = fs::temp_directory_path() /
              ("hx_command_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(folder_);
    path_ = folder_ / "doc.json";
    fs::copy_file(fs::path(DIMENSOR_FIXTURES) / "exchangers" / fixture, path_,
                  fs::copy_options::overwrite_existing);
  }
  ~ScratchDocument() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path folder_;
  fs::path path_;
};

int RunDimensor(const std::vector<std::string>& args, std::string* err_text = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = dimensor_app::RunCommand(args, out, err);
  if (err_text != nullptr) *err_text = err.str();
  return status;
}

}  // namespace

TEST(HxCommand, UnknownUnitsInAnExchangerSlotStopTheRunAndLeaveTheFile) {
  ScratchDocument document("ex1_unknown_units.json");
  const std::string before = Bytes(document.Path());
  std::string err;
  EXPECT_EQ(RunDimensor({"size", document.Path().string()}, &err), dimensor_app::kExitBadInput);
  EXPECT_NE(err.find("FURLONG/FORTNIGHT"), std::string::npos) << err;
  EXPECT_EQ(Bytes(document.Path()), before);
}

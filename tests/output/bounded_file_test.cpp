/*
 * Tests of ReadFileBounded, which returns a file's bytes only when they fit within a bound and
 * otherwise reports why it read nothing: too large, a folder, or not opened, with errno. Each test
 * writes into its own temporary folder, named by the random seed and the test's name, which is
 * removed afterwards.
 */
#include "output/bounded_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace tavimo {
namespace {

class BoundedFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tavimo_bounded_" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
               "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& bytes) {
    const std::string path = (folder_ / "file").string();
    // The stream is opened in binary so the bytes land on disk exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(BoundedFile, ReadsAFileUpToItsBoundWhole) {
  // Four three-byte characters and two newlines make 14 bytes, so a file exactly at the bound is
  // read whole.
  const BoundedFileRead read = ReadFileBounded(Write("青木\n石井\n"), 14);
  EXPECT_EQ(read.fault, FileReadFault::None);
  EXPECT_EQ(read.bytes, "青木\n石井\n");
  // An empty file is no fault.
  EXPECT_EQ(ReadFileBounded(Write(""), 14).fault, FileReadFault::None);
}

TEST_F(BoundedFile, SaysWhyItReadNothing) {
  // Fifteen bytes, one past the bound of 14, is refused.
  EXPECT_EQ(ReadFileBounded(Write(std::string(15, 'x')), 14).fault, FileReadFault::TooLarge);
  // An endless device is read no further than one byte past the bound.
  const BoundedFileRead endless = ReadFileBounded("/dev/zero", 1 << 10);
  EXPECT_EQ(endless.fault, FileReadFault::TooLarge);
  EXPECT_TRUE(endless.bytes.empty());
  EXPECT_EQ(ReadFileBounded(folder_.string(), 14).fault, FileReadFault::Folder);
  const BoundedFileRead missing = ReadFileBounded((folder_ / "none.txt").string(), 14);
  EXPECT_EQ(missing.fault, FileReadFault::NotOpened);
  // The error carries the errno of the failed open.
  EXPECT_EQ(missing.error, ENOENT);
}

}  // namespace
}  // namespace tavimo

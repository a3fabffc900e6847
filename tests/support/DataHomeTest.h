/*
 * Gives each test a fresh temporary user data folder and sets the package information; dataFolder
 * mirrors the company and product names passed to setPackage, and TearDown releases the temporary
 * home.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/files/PackageInfo.h"
#include "support/TempDataHome.h"

namespace testing_support {

// A test with a fresh, empty user data folder and the game's package information.
class DataHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::make_unique<TempDataHome>();
    root_ = home_->dir();
    fl::PackageInfo::setPackage("Tavrin Games", "Vestrel", "com.tavrin.Vestrel", "1.0.22");
  }
  void TearDown() override { home_.reset(); }

  std::filesystem::path dataFolder() const { return root_ / "Tavrin Games" / "Vestrel"; }
  std::filesystem::path storeFile(const std::string& name) const {
    return dataFolder() / (name + ".json");
  }

  static void writeFile(const std::filesystem::path& path, const std::string& text) {
    // Creates missing parent folders first, so a test can place a store file before its data
    // folder exists.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string readFile(const std::filesystem::path& path) {
    // Returns an empty string when the file cannot be opened, since the stream then yields
    // nothing.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path root_;

 private:
  std::unique_ptr<TempDataHome> home_;
};

}  // namespace testing_support

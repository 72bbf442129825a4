// Whole-file reads and writes for the tests of the report production.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wordtest {

// The bytes of the file at `p`; empty when it cannot be read.
inline std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces the file at `p` by `text`.
inline void Write(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace wordtest

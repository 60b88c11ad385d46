// Helpers shared by the model tests: fixture paths, file I/O and a scratch
// folder that is removed after each test.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace kv::test {

// Joins the fixture folder named by the KORVANEL_FIXTURES build macro and the file name with a
// slash; it does not check that the file exists.
inline std::string fixturePath(const std::string& name) {
  return std::string(KORVANEL_FIXTURES) + "/" + name;
}

inline std::string readBytes(const std::string& path) {
  // Binary mode keeps CR bytes, so CRLF files come back as they are; if the file cannot be opened
  // the stream yields nothing and the result is empty.
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

// The file's lines without their ends (CRLF or LF).
inline std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : bytes) {
    if (c == '\n') {
      // Only a CR just before an LF is dropped; a CR anywhere else stays in the line, and an empty
      // line in the middle is kept as an empty string.
      if (!cur.empty() && cur.back() == '\r') cur.pop_back();
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // A last line without an end is kept, and a file ending in a line end adds no empty last line:
  // "a\r\nb" and "a\r\nb\r\n" both give {"a", "b"}.
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

inline std::string joinCrlf(const std::vector<std::string>& lines) {
  std::string out;
  // Every line gets CRLF, the last one too, so splitLines then joinCrlf turns any file into one
  // that ends with a line end.
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    // Two random numbers in the name keep scratch folders of tests run at the same time apart.
    path_ = std::filesystem::temp_directory_path() /
            ("korvanel-model-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code form keeps the destructor from throwing when the folder cannot be removed.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const char* const kFixtures[] = {"v1_0_0.KVL", "v1_0_1.KVL", "v1_2_0.KVL", "v1_2_1.KVL", "v1_3.KVL",
                                        "v1_3_1.KVL", "v1_4.KVL",   "v1_4_1.KVL", "v1_5.KVL"};

}  // namespace kv::test

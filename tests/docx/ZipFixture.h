// Small .docx packages built in the tests: a zip of given entries, and the
// handful of parts a word-processing document needs around a body.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace docxtest {

using Entries = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Writes a zip holding `entries` in order (deflated). Fails the test when
// libzip refuses.
void WriteZip(const std::string& path, const Entries& entries);

// Bytes of one entry of a zip file; "" when it is missing.
std::string ReadZipEntry(const std::string& path, const std::string& name);

// Names of the entries of a zip file, in order.
std::vector<std::string> ZipNames(const std::string& path);

// Namespace declarations for w: and r: on a root element.
inline constexpr const char* kNs =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// A package around `body` (the content of w:body). `parts` are extra
// entries (headers, footers, media); `relationships` the Relationship
// elements of the main part.
Entries DocxEntries(const std::string& body, const Entries& parts = {},
                    const std::string& relationships = "");

// A header or footer part (root "hdr" or "ftr") around paragraphs.
std::string HeaderXml(const std::string& root, const std::string& paragraphs);

// A fresh scratch folder, removed with everything in it at destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names in the folder, sorted.
  std::vector<std::string> List() const;

 private:
  std::string path_;
};

}  // namespace docxtest

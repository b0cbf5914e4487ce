// A file of its own below /tmp for one test (a log it writes and reads back), removed when the
// test ends, whether it passes or not.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace testfiles {

class TempFile {
 public:
  // Created empty as "/tmp/<stem>XXXXXX".
  explicit TempFile(const std::string &stem) : m_Path("/tmp/" + stem + "XXXXXX") {
    const int fd = mkstemp(m_Path.data());
    m_Ok = fd >= 0;
    if (m_Ok) close(fd);
  }
  ~TempFile() {
    if (m_Ok) unlink(m_Path.c_str());
  }
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;

  bool Ok() const { return m_Ok; }
  const char *Path() const { return m_Path.c_str(); }
  std::string Contents() const {
    std::ifstream in(m_Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string m_Path;
  bool m_Ok = false;
};

}  // namespace testfiles

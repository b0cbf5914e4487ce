// Helpers the library tests share: waiting for a condition another thread brings about, and
// looking at the threads of this process by name.
#pragma once

#include <dirent.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testwait {

// Bounds a broken test; never a timing that a passing test depends on.
constexpr int kDeadlineMs = 20000;

inline bool WaitFor(const std::function<bool()> &condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  if (DIR *dir = opendir("/proc/self/task")) {
    while (dirent *e = readdir(dir)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(std::string("/proc/self/task/") + e->d_name + "/comm");
      std::string name;
      std::getline(in, name);
      names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

inline int ThreadsNamed(const std::string &wanted) {
  int count = 0;
  for (const auto &name : ThreadNames())
    if (name == wanted) ++count;
  return count;
}

}  // namespace testwait

#pragma once
// The one process-wide scratch array in which Poll and TransferData of all instances assemble frames,
// one call at a time. It only grows, so the data path allocates nothing per value.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tavolix {

class DataBuffer {
 public:
  static DataBuffer &Instance();

  // Holds the buffer (and its lock) for one conversion; Data() has room for at least the size asked.
  class Lease {
   public:
    Lease(DataBuffer &owner, std::size_t size);
    uint8_t *Data() { return m_Owner.m_Bytes.data(); }

   private:
    DataBuffer &m_Owner;
    std::lock_guard<std::mutex> m_Lock;
  };

 private:
  DataBuffer() = default;
  std::mutex m_Lock;
  std::vector<uint8_t> m_Bytes;
};

}  // namespace tavolix

#include "data/DataBuffer.h"

namespace tavolix {

DataBuffer &DataBuffer::Instance() {
  static DataBuffer buffer;
  return buffer;
}

DataBuffer::Lease::Lease(DataBuffer &owner, std::size_t size) : m_Owner(owner), m_Lock(owner.m_Lock) {
  if (m_Owner.m_Bytes.size() < size) m_Owner.m_Bytes.resize(size);
}

}  // namespace tavolix

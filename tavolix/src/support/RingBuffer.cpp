#include "support/RingBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tavolix {

namespace {

// A position plus an offset, taken modulo the array size. Both are below the size, so their sum fits
// 64 bits; in 32 bits it would overflow for rings above 1 GiB.
int32_t Wrap(int64_t position, int32_t size) { return static_cast<int32_t>(position % size); }

}  // namespace

int RingBuffer::Allocate(int capacity) {
  if (capacity < 1) return -1;
  const int dropped = Used();  // measured before the size changes
  if (capacity + 1 != m_Size.load() || !m_Data) {
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[static_cast<size_t>(capacity) + 1]);
    if (!data) return -2;
    m_Data = std::move(data);
    m_Size.store(capacity + 1);
  }
  m_Removed.fetch_add(static_cast<uint64_t>(dropped));  // the stream position moves past them
  m_Read.store(0);
  m_Write.store(0);
  m_Lost.store(0);
  m_DataEvent.Reset();
  return 0;
}

int RingBuffer::SetSize(int capacity) {
  if (capacity < 1) return -1;
  if (capacity == INT32_MAX) return -2;  // capacity + 1 must fit the index type
  std::lock_guard<std::recursive_mutex> w(m_WriterLock);
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  m_Removed.fetch_add(static_cast<uint64_t>(Used()));
  m_Size.store(0);
  m_Data.reset();
  return Allocate(capacity);
}

int RingBuffer::Resize(int capacity) {
  if (capacity < 1) return -1;
  if (capacity == INT32_MAX) return -2;
  std::lock_guard<std::recursive_mutex> w(m_WriterLock);
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  return Allocate(capacity);
}

void RingBuffer::Clear() {
  std::lock_guard<std::recursive_mutex> w(m_WriterLock);
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  m_Removed.fetch_add(static_cast<uint64_t>(Used()));
  m_Read.store(0);
  m_Write.store(0);
}

int RingBuffer::Used() const {
  const int size = m_Size.load();
  if (size <= 0) return 0;
  const int write = m_Write.load(std::memory_order_acquire);
  const int read = m_Read.load(std::memory_order_acquire);
  return Wrap(int64_t{write} - read + size, size);
}

uint8_t *RingBuffer::GetWritePos(int &room, bool overwrite) {
  room = 0;
  const int size = m_Size.load();
  if (size <= 0 || !m_Data) return nullptr;
  const int write = m_Write.load(std::memory_order_relaxed);
  room = std::min(size - write, size - 1);
  if (!overwrite) room = std::min(room, Free());
  return m_Data.get() + write;
}

int RingBuffer::Commit(int n) {
  const int size = m_Size.load();
  if (n <= 0) return 0;
  if (size <= 0) return -3;
  const int write = m_Write.load(std::memory_order_relaxed);
  if (n > std::min(size - write, size - 1)) return -3;
  const int free = Free();
  if (n > free) {
    // The oldest unread bytes are overwritten: move the read index past them under the reader lock.
    std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
    const int dropped = n - Free();
    if (dropped > 0) {
      m_Read.store(Wrap(int64_t{m_Read.load()} + dropped, size), std::memory_order_release);
      m_Lost.fetch_add(dropped);
      m_Removed.fetch_add(static_cast<uint64_t>(dropped));
    }
    m_Write.store(Wrap(int64_t{write} + n, size), std::memory_order_release);
  } else {
    m_Write.store(Wrap(int64_t{write} + n, size), std::memory_order_release);
  }
  m_DataEvent.Set();
  return 0;
}

int RingBuffer::Store(const uint8_t *data, int length, ChunkFn onChunk, void *ctx) {
  if (!data || length <= 0 || !HasArray()) return 0;
  int done = 0;
  while (done < length) {
    const int remaining = length - done;
    std::lock_guard<std::recursive_mutex> w(m_WriterLock);
    std::unique_lock<std::recursive_mutex> r(m_ReaderLock, std::defer_lock);
    if (Free() < remaining) r.lock();
    int room = 0;
    uint8_t *pos = GetWritePos(room, true);
    if (!pos || room <= 0) break;
    const int n = std::min(room, remaining);
    std::memcpy(pos, data + done, static_cast<size_t>(n));
    if (Commit(n) != 0) break;
    if (onChunk) onChunk(ctx, data + done, n);
    done += n;
  }
  return done;
}

int RingBuffer::Read(uint8_t *dst, int n) {
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  const int size = m_Size.load();
  if (size <= 0 || n <= 0) return 0;
  n = std::min(n, Used());
  const int read = m_Read.load(std::memory_order_relaxed);
  if (dst) {
    const int first = std::min(n, size - read);
    std::memcpy(dst, m_Data.get() + read, static_cast<size_t>(first));
    if (n > first) std::memcpy(dst + first, m_Data.get(), static_cast<size_t>(n - first));
  }
  m_Read.store(Wrap(int64_t{read} + n, size), std::memory_order_release);
  m_Removed.fetch_add(static_cast<uint64_t>(n));
  return n;
}

uint8_t RingBuffer::At(int index) const {
  const int size = m_Size.load();
  return m_Data[static_cast<size_t>(Wrap(int64_t{m_Read.load(std::memory_order_relaxed)} + index, size))];
}

int RingBuffer::Peek(uint8_t *dst, int n, int offset) const {
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  const int size = m_Size.load();
  if (size <= 0 || n <= 0 || !dst) return 0;
  const int used = Used();
  const int start = offset < 0 ? used + offset : offset;
  if (start < 0 || start >= used) return 0;
  n = std::min(n, used - start);
  const int from = Wrap(int64_t{m_Read.load(std::memory_order_relaxed)} + start, size);
  const int first = std::min(n, size - from);
  std::memcpy(dst, m_Data.get() + from, static_cast<size_t>(first));
  if (n > first) std::memcpy(dst + first, m_Data.get(), static_cast<size_t>(n - first));
  return n;
}

int RingBuffer::Find(const uint8_t *pattern, int length, int offset) const {
  std::lock_guard<std::recursive_mutex> r(m_ReaderLock);
  if (!pattern || length <= 0 || m_Size.load() <= 0) return -1;
  if (offset < 0) offset = 0;
  const int used = Used();
  for (int i = offset; i + length <= used; ++i) {
    int k = 0;
    while (k < length && At(i + k) == pattern[k]) ++k;
    if (k == length) return i;
  }
  return -1;
}

}  // namespace tavolix

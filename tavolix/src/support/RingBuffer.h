#pragma once
// RingBuffer: the byte ring of every hardware interface. One writer (the thread that moves received
// bytes in: timer, socket or USB read thread) and readers (the sensor's data path, the answer helpers).
//
// Locks: a writer lock and a reader lock (both recursive, so a holder may call the locked operations).
// The writer takes the writer lock to store; a reader takes the reader lock to fetch; a store that must
// overwrite unread bytes takes both (writer first, then reader; never the other order). Store() does
// all of this itself:
//   ring.SetSize(4096);
//   ring.Store(bytes, n);                        // writer side, overwrites the oldest bytes when full
//   std::lock_guard l(ring.ReaderLock()); ring.Read(dst, ring.Used());   // reader side
// Indexes are atomics, so the used count may be read from either side without a data race. The data
// event is signalled after every commit; answer helpers wait on it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "support/TCEvent.h"

namespace tavolix {

class RingBuffer {
 public:
  RingBuffer() = default;
  RingBuffer(const RingBuffer &) = delete;
  RingBuffer &operator=(const RingBuffer &) = delete;

  // Sets the capacity (at most that many bytes are held): below 1: -1, allocation failure: -2, else 0.
  // The indexes restart at 0; always allocates a fresh array. Takes both locks.
  int SetSize(int capacity);
  // The same under both locks for a ring in use; the contents are dropped, and a new array is
  // allocated only when the capacity changes.
  int Resize(int capacity);
  // Empties the ring under both locks.
  void Clear();

  bool HasArray() const { return m_Size.load() > 0; }
  int Capacity() const { return m_Size.load() > 0 ? m_Size.load() - 1 : 0; }
  int Used() const;
  int Free() const { return Capacity() - Used(); }

  // Write position and contiguous room up to the end of the array. In overwrite mode the room is
  // limited only by the array end and the capacity, otherwise also by the free space. Writer lock held
  // (and the reader lock too when the bytes written may overwrite unread data).
  uint8_t *GetWritePos(int &room, bool overwrite);
  // Commits n bytes written at the write position: more than the allowed room: -3. When n exceeds the
  // free space the oldest bytes are dropped and counted as lost. Signals the data event. 0 on success.
  int Commit(int n);

  // Stores the bytes (writer side) in as many contiguous pieces as needed, overwriting the oldest when
  // the ring is full; onChunk, when given, is called after each committed piece, still under the locks.
  // Returns the number of bytes stored (all of them, or 0 without an array).
  using ChunkFn = void (*)(void *ctx, const uint8_t *data, int length);
  int Store(const uint8_t *data, int length, ChunkFn onChunk = nullptr, void *ctx = nullptr);

  // Consumes up to n bytes (at most Used()) into dst, or discards them when dst is null. Returns the
  // number consumed. Takes the reader lock.
  int Read(uint8_t *dst, int n);
  // Copies up to n bytes starting offset bytes after the oldest without consuming them; a negative
  // offset counts back from the newest byte (-1 is the newest). Returns the number copied.
  int Peek(uint8_t *dst, int n, int offset) const;
  // Offset (from the oldest byte) of the first occurrence of the pattern at or after offset, or -1.
  int Find(const uint8_t *pattern, int length, int offset = 0) const;

  // Where the oldest byte stands in the stream of all bytes ever stored: the count of bytes read,
  // discarded, overwritten or cleared so far. A stream position so names one byte for good. Read
  // under the reader lock.
  uint64_t Removed() const { return m_Removed.load(); }

  // Bytes overwritten since the count was last taken.
  int Lost() const { return m_Lost.load(); }
  int TakeLost() { return m_Lost.exchange(0); }

  std::recursive_mutex &WriterLock() { return m_WriterLock; }
  std::recursive_mutex &ReaderLock() const { return m_ReaderLock; }
  TCEvent &DataEvent() { return m_DataEvent; }

 private:
  int Allocate(int capacity);
  uint8_t At(int index) const;  // index from the oldest byte; caller holds the reader lock

  std::atomic<int32_t> m_Size{0};   // capacity + 1, 0 without an array
  std::atomic<int32_t> m_Read{0};
  std::atomic<int32_t> m_Write{0};
  std::atomic<int32_t> m_Lost{0};
  std::atomic<uint64_t> m_Removed{0};
  std::unique_ptr<uint8_t[]> m_Data;
  std::recursive_mutex m_WriterLock;
  mutable std::recursive_mutex m_ReaderLock;
  TCEvent m_DataEvent;
};

}  // namespace tavolix

#include "support/RingBuffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using tavolix::RingBuffer;

namespace {

std::vector<uint8_t> Sequence(int n, int start = 0) {
  std::vector<uint8_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(start + i);
  return v;
}

std::vector<uint8_t> Drain(RingBuffer &ring) {
  std::vector<uint8_t> out(static_cast<size_t>(ring.Used()));
  EXPECT_EQ(ring.Read(out.data(), static_cast<int>(out.size())), static_cast<int>(out.size()));
  return out;
}

}  // namespace

TEST(RingBuffer, SetSizeRejectsCapacityBelowOne) {
  RingBuffer ring;
  EXPECT_EQ(ring.SetSize(0), -1);
  EXPECT_EQ(ring.SetSize(-5), -1);
  EXPECT_FALSE(ring.HasArray());
  EXPECT_EQ(ring.Store(Sequence(3).data(), 3), 0);
  EXPECT_EQ(ring.SetSize(1), 0);
  EXPECT_EQ(ring.Capacity(), 1);
}

// Overflow keeps the newest bytes and counts the overwritten ones, however the bytes arrive.
struct OverflowCase {
  int capacity;
  int total;
  int chunk;
  int lost;
};

class RingOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(RingOverflow, KeepsNewestAndCountsLost) {
  const OverflowCase c = GetParam();
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(c.capacity), 0);
  const std::vector<uint8_t> all = Sequence(c.total);
  for (int done = 0; done < c.total; done += c.chunk) {
    const int n = std::min(c.chunk, c.total - done);
    EXPECT_EQ(ring.Store(all.data() + done, n), n);
  }
  EXPECT_EQ(ring.Used(), std::min(c.capacity, c.total));
  EXPECT_EQ(ring.Lost(), c.lost);
  const std::vector<uint8_t> kept = Drain(ring);
  const std::vector<uint8_t> newest(all.end() - static_cast<long>(kept.size()), all.end());
  EXPECT_EQ(kept, newest);
  EXPECT_EQ(ring.TakeLost(), c.lost);
  EXPECT_EQ(ring.Lost(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RingOverflow,
                         ::testing::Values(OverflowCase{512, 600, 600, 88},  // one store
                                           OverflowCase{512, 600, 1, 88},    // byte by byte
                                           OverflowCase{512, 600, 100, 88},
                                           OverflowCase{512, 512, 512, 0},   // exactly full
                                           OverflowCase{512, 2000, 700, 1488},
                                           OverflowCase{1, 5, 1, 4}),
                         [](const ::testing::TestParamInfo<OverflowCase> &info) {
                           const OverflowCase &c = info.param;
                           return "cap" + std::to_string(c.capacity) + "_total" + std::to_string(c.total) +
                                  "_chunk" + std::to_string(c.chunk);
                         });

TEST(RingBuffer, CommitBeyondRoomFailsAndWrapsAtArrayEnd) {
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(8), 0);  // array of 9
  int room = 0;
  ASSERT_NE(ring.GetWritePos(room, false), nullptr);
  EXPECT_EQ(room, 8);
  EXPECT_EQ(ring.Commit(9), -3);
  ring.Store(Sequence(6).data(), 6);
  EXPECT_EQ(ring.Read(nullptr, 4), 4);  // discard; read index 4, write index 6
  ring.GetWritePos(room, false);
  EXPECT_EQ(room, 3);  // up to the array end
  ring.GetWritePos(room, true);
  EXPECT_EQ(room, 3);
  EXPECT_EQ(ring.Commit(4), -3);
  ring.Store(Sequence(5, 6).data(), 5);  // wraps: 6..10 after 4,5
  EXPECT_EQ(Drain(ring), Sequence(7, 4));
}

// A ring above 1 GiB: the sum of two of its positions does not fit 32 bits, its index arithmetic must
// still hold. Committing without writing moves only the indexes, so the array is never touched.
TEST(RingBuffer, IndexArithmeticHoldsForTheLargestRings) {
  RingBuffer ring;
  const int capacity = (1 << 30) + 8;
  if (ring.SetSize(capacity) == -2) GTEST_SKIP() << "no memory for a ring this large";
  int room = 0;
  ASSERT_NE(ring.GetWritePos(room, false), nullptr);
  ASSERT_EQ(room, capacity);
  ASSERT_EQ(ring.Commit(room), 0);
  EXPECT_EQ(ring.Used(), capacity);
  EXPECT_EQ(ring.Free(), 0);
  const std::vector<uint8_t> tail = Sequence(16, 100);
  EXPECT_EQ(ring.Store(tail.data(), 16), 16);  // across the array end, overwriting the oldest
  EXPECT_EQ(ring.Lost(), 16);
  EXPECT_EQ(ring.Used(), capacity);
  std::vector<uint8_t> newest(16);
  EXPECT_EQ(ring.Peek(newest.data(), 16, -16), 16);
  EXPECT_EQ(newest, tail);
  EXPECT_EQ(ring.Read(nullptr, capacity - 16), capacity - 16);  // the read index ends near the array end
  EXPECT_EQ(ring.Used(), 16);
  EXPECT_EQ(ring.Find(tail.data() + 10, 6), 10);
  EXPECT_EQ(ring.Read(newest.data(), 16), 16);
  EXPECT_EQ(newest, tail);
}

TEST(RingBuffer, PeekFindAndReadDoNotMixUp) {
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(10), 0);
  ring.Store(Sequence(8).data(), 8);
  ring.Read(nullptr, 5);
  const uint8_t more[] = {'a', 'b', 'c', 'd', 'b', 'c'};
  ring.Store(more, 6);  // holds 5 6 7 a b c d b c across the array end

  uint8_t out[4] = {};
  EXPECT_EQ(ring.Peek(out, 3, 2), 3);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 3), (std::vector<uint8_t>{7, 'a', 'b'}));
  EXPECT_EQ(ring.Peek(out, 2, -2), 2);  // the two newest
  EXPECT_EQ(std::vector<uint8_t>(out, out + 2), (std::vector<uint8_t>{'b', 'c'}));
  EXPECT_EQ(ring.Peek(out, 4, -2), 2);  // no more than there is
  EXPECT_EQ(ring.Peek(out, 1, 9), 0);
  EXPECT_EQ(ring.Used(), 9);

  const uint8_t bc[] = {'b', 'c'};
  EXPECT_EQ(ring.Find(bc, 2), 4);
  EXPECT_EQ(ring.Find(bc, 2, 5), 7);
  EXPECT_EQ(ring.Find(bc, 2, 8), -1);
  const uint8_t x[] = {'x'};
  EXPECT_EQ(ring.Find(x, 1), -1);
}

TEST(RingBuffer, ResizeDropsContentsAndClearEmpties) {
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(16), 0);
  ring.Store(Sequence(20).data(), 20);
  ASSERT_EQ(ring.Lost(), 4);
  EXPECT_EQ(ring.Resize(32), 0);
  EXPECT_EQ(ring.Capacity(), 32);
  EXPECT_EQ(ring.Used(), 0);
  EXPECT_EQ(ring.Lost(), 0);
  EXPECT_EQ(ring.Resize(0), -1);
  EXPECT_EQ(ring.Capacity(), 32);
  ring.Store(Sequence(3).data(), 3);
  ring.Clear();
  EXPECT_EQ(ring.Used(), 0);
}

TEST(RingBuffer, StreamPositionCountsEveryByteThatLeavesTheFront) {
  // Overwritten, read, discarded, cleared, dropped by a resize: the oldest byte's position in the
  // stream only grows, so a position remembered earlier never names another byte.
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(16), 0);
  ring.Store(Sequence(20).data(), 20);  // 4 overwritten
  EXPECT_EQ(ring.Removed(), 4u);
  uint8_t out[8];
  EXPECT_EQ(ring.Read(out, 3), 3);
  EXPECT_EQ(ring.Read(nullptr, 2), 2);
  EXPECT_EQ(ring.Removed(), 9u);
  ring.Clear();  // 11 waiting
  EXPECT_EQ(ring.Removed(), 20u);
  ring.Store(Sequence(5).data(), 5);
  EXPECT_EQ(ring.Resize(16), 0);
  EXPECT_EQ(ring.Removed(), 25u);
  ring.Store(Sequence(2).data(), 2);
  EXPECT_EQ(ring.Resize(32), 0);
  EXPECT_EQ(ring.Removed(), 27u);
}

TEST(RingBuffer, DataEventSignalledByStore) {
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(16), 0);
  EXPECT_FALSE(ring.DataEvent().Wait(0));
  std::thread writer([&] { ring.Store(Sequence(2).data(), 2); });
  EXPECT_TRUE(ring.DataEvent().Wait(10000));
  writer.join();
  EXPECT_EQ(ring.Used(), 2);
}

// One writer storing a running byte sequence, one reader fetching under the reader lock: every byte
// the reader sees follows the previous one or skips exactly what was counted as lost.
TEST(RingBuffer, ConcurrentWriterAndReaderKeepOrderAndCountLosses) {
  RingBuffer ring;
  ASSERT_EQ(ring.SetSize(64), 0);
  constexpr int kTotal = 200000;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    uint8_t chunk[37];
    int next = 0;
    while (next < kTotal) {
      const int n = std::min(37, kTotal - next);
      for (int i = 0; i < n; ++i) chunk[i] = static_cast<uint8_t>((next + i) % 251);
      ring.Store(chunk, n);
      next += n;
    }
    done.store(true);
  });
  long received = 0;
  long lost = 0;
  int expected = 0;
  bool ordered = true;
  uint8_t buffer[50];
  for (;;) {
    const bool finished = done.load();
    int n;
    int lostNow;
    {
      std::lock_guard<std::recursive_mutex> lock(ring.ReaderLock());
      lostNow = ring.TakeLost();
      n = ring.Read(buffer, sizeof buffer);
    }
    lost += lostNow;
    expected = static_cast<int>((expected + lostNow) % 251);
    for (int i = 0; i < n; ++i) {
      if (buffer[i] != expected) ordered = false;
      expected = (expected + 1) % 251;
    }
    received += n;
    if (finished && n == 0) break;
  }
  writer.join();
  lost += ring.TakeLost();
  EXPECT_TRUE(ordered);
  EXPECT_EQ(received + lost, kTotal);
}

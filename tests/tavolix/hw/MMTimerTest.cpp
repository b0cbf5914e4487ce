// The process-wide timer keeps serving its other callbacks when one of them throws.
#include "hw/MMTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "../TestWait.h"

using namespace tavolix;

namespace {

std::atomic<int> throwingCalls{0};
std::atomic<int> countingCalls{0};

void Throwing(void *) {
  ++throwingCalls;
  throw std::runtime_error("device failed");
}

void Counting(void *) { ++countingCalls; }

}  // namespace

TEST(MMTimer, AThrowingCallbackEndsNeitherTheThreadNorTheOtherCallbacks) {
  ASSERT_EQ(MMTimer::Instance().AddCallback(&Throwing, nullptr), 0);
  ASSERT_EQ(MMTimer::Instance().AddCallback(&Counting, nullptr), 0);
  EXPECT_TRUE(testwait::WaitFor([] { return throwingCalls.load() >= 3 && countingCalls.load() >= 3; }));
  EXPECT_TRUE(MMTimer::Instance().IsRunning());
  EXPECT_EQ(MMTimer::Instance().RemoveCallback(&Throwing, nullptr), 0);
  EXPECT_EQ(MMTimer::Instance().RemoveCallback(&Counting, nullptr), 0);
}

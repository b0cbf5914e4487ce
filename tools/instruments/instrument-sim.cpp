// A serial instrument on a pseudo-terminal, for trying the program without one: prints the port
// to enter in the program, then answers or streams until interrupted.
//
//   instrument-sim board|vc820|vc840|vc920|vc940|vc960 [--fault none|garbage|partial|wrongcheck|silence]
//                  [--interval MS]
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "instruments/InstrumentSimulators.h"

namespace {

volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }

int Usage() {
  std::fprintf(stderr,
               "usage: instrument-sim board|vc820|vc840|vc920|vc940|vc960 "
               "[--fault none|garbage|partial|wrongcheck|silence] [--interval MS]\n");
  return 2;
}

// A slowly changing reading: n-th value of a sine between -2.5 and 2.5.
double Reading(int n) { return 2.5 * std::sin(n / 10.0); }

instruments::Frame MeterFrame(instruments::Family family, int n) {
  char display[16];
  if (family == instruments::Family::Vc8x0) {
    std::snprintf(display, sizeof display, "%.3f", Reading(n));
    return instruments::Vc8x0Frame(display, instruments::Vc8x0RangeNamed("V DC 4.000"));
  }
  std::snprintf(display, sizeof display, "%.4f", Reading(n));
  return instruments::Vc9x0Frame(display, instruments::Vc9x0RangeNamed("V DC 4.0000"));
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) return Usage();
  const std::string kind = argv[1];
  instruments::Fault fault = instruments::Fault::None;
  int interval = 250;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fault") == 0 && i + 1 < argc) {
      if (!instruments::ParseFault(argv[++i], fault)) return Usage();
    } else if (std::strcmp(argv[i], "--interval") == 0 && i + 1 < argc) {
      interval = std::atoi(argv[++i]);
      if (interval <= 0) return Usage();
    } else {
      return Usage();
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (kind == "board") {
    instruments::BoardSimulator board;
    if (!board.Ok()) return std::perror("openpty"), 1;
    board.SetFault(fault);
    board.SetValues([](int n) { return static_cast<long double>(Reading(n)); });
    board.StartAnswering();
    std::printf("%s\n", board.SlavePath().c_str());
    std::fflush(stdout);
    while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
  }
  instruments::Family family;
  if (kind == "vc820" || kind == "vc840") {
    family = instruments::Family::Vc8x0;
  } else if (kind == "vc920" || kind == "vc940" || kind == "vc960") {
    family = instruments::Family::Vc9x0;
  } else {
    return Usage();
  }
  instruments::MultimeterSimulator meter(family);
  if (!meter.Ok()) return std::perror("openpty"), 1;
  meter.SetFault(fault);
  meter.StartStreaming(interval, [family](int n) { return MeterFrame(family, n); });
  std::printf("%s\n", meter.SlavePath().c_str());
  std::fflush(stdout);
  while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}

// tavolix-lasersim: a simulated laser triangulation sensor for trying the library without a device.
// It opens a pseudo-terminal and a TCP port on 127.0.0.1, prints where they are, and serves both
// until it is interrupted:
//
//   $ tavolix-lasersim --rate 2000
//   PTY /dev/pts/7
//   TCP 127.0.0.1 40517
//
// Open the sensor (type 23) with IP_Interface "RS232" and IP_Port "/dev/pts/7", or with "TCP/IP",
// IP_RemoteAddr "127.0.0.1" and IP_RemotePort 40517.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "devsim/LaserSimulator.h"

namespace {

volatile std::sig_atomic_t g_Stop = 0;

void OnSignal(int) { g_Stop = 1; }

int Usage(const char *self) {
  std::fprintf(stderr,
               "usage: %s [--rate VALUES_PER_SECOND] [--range MR] [--format binary|ascii|three] [--data on|off]\n"
               "           [--sequence FIRST STEP MODULUS] [--fault NAME]\n"
               "Serves a simulated laser sensor on a pseudo-terminal and on a TCP port of 127.0.0.1\n"
               "(both printed on standard output) until interrupted. Values follow\n"
               "value(n) = (FIRST + n * STEP) mod MODULUS, restarting at n = 0 with every Dat_Out_On.\n"
               "--fault makes every answer go wrong: wrong-code, wrong-code-first, wrong-code-flood, error,\n"
               "silence, garbage, flood, bad-end or short.\n",
               self);
  return 2;
}

struct FaultName {
  const char *name;
  devsim::LaserSimulator::Fault fault;
};

const FaultName kFaults[] = {
    {"none", devsim::LaserSimulator::Fault::None},
    {"wrong-code", devsim::LaserSimulator::Fault::WrongCode},
    {"wrong-code-first", devsim::LaserSimulator::Fault::WrongCodeFirst},
    {"wrong-code-flood", devsim::LaserSimulator::Fault::WrongCodeFlood},
    {"error", devsim::LaserSimulator::Fault::ErrorAnswer},
    {"silence", devsim::LaserSimulator::Fault::Silence},
    {"garbage", devsim::LaserSimulator::Fault::Garbage},
    {"flood", devsim::LaserSimulator::Fault::Flood},
    {"bad-end", devsim::LaserSimulator::Fault::BadEnd},
    {"short", devsim::LaserSimulator::Fault::ShortAnswer},
};

void Configure(devsim::LaserSimulator &sim, int rate, int range, devsim::LaserSimulator::Format format, bool data,
               const int sequence[3], devsim::LaserSimulator::Fault fault) {
  sim.SetFault(fault);
  sim.SetRate(rate);
  sim.SetRange(range);
  sim.SetFormat(format);
  sim.SetSequence(sequence[0], sequence[1], sequence[2]);
  sim.SetDataOn(data);
}

}  // namespace

int main(int argc, char **argv) {
  using devsim::LaserSimulator;
  int rate = 1000;
  int range = 10;
  bool data = true;
  int sequence[3] = {0, 7, 16368};
  LaserSimulator::Format format = LaserSimulator::Format::Binary;
  LaserSimulator::Fault fault = LaserSimulator::Fault::None;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--rate" && more) {
      rate = std::atoi(argv[++i]);
    } else if (a == "--range" && more) {
      range = std::atoi(argv[++i]);
    } else if (a == "--format" && more) {
      const std::string f = argv[++i];
      if (f == "binary") format = LaserSimulator::Format::Binary;
      else if (f == "ascii") format = LaserSimulator::Format::Text;
      else if (f == "three") format = LaserSimulator::Format::ThreeByte;
      else return Usage(argv[0]);
    } else if (a == "--data" && more) {
      data = std::strcmp(argv[++i], "off") != 0;
    } else if (a == "--fault" && more) {
      const std::string name = argv[++i];
      bool known = false;
      for (const auto &f : kFaults)
        if (name == f.name) fault = f.fault, known = true;
      if (!known) return Usage(argv[0]);
    } else if (a == "--sequence" && i + 3 < argc) {
      for (int k = 0; k < 3; ++k) sequence[k] = std::atoi(argv[++i]);
      if (sequence[2] <= 0) return Usage(argv[0]);
    } else {
      return Usage(argv[0]);
    }
  }
  if (rate <= 0) return Usage(argv[0]);

  LaserSimulator pty(LaserSimulator::Link::Pty);
  LaserSimulator tcp(LaserSimulator::Link::Tcp);
  if (!pty.Ok() || !tcp.Ok()) {
    std::fprintf(stderr, "%s: no pseudo-terminal or no TCP port\n", argv[0]);
    return 1;
  }
  Configure(pty, rate, range, format, data, sequence, fault);
  Configure(tcp, rate, range, format, data, sequence, fault);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::printf("PTY %s\nTCP 127.0.0.1 %d\n", pty.PtyPath().c_str(), tcp.TcpPort());
  std::fflush(stdout);
  while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return 0;
}

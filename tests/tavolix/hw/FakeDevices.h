#pragma once
// Fake USB and card backends for tests: install one with HWUSBIO::SetBackend(&fake) (or the card
// kinds' SetBackend), feed bytes the "device" sends, inject failures, and look at what was written.
// The state is shared with the device objects the interfaces own, so it outlives a Close.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "hw/DeviceBackends.h"

namespace fakes {

using namespace tavolix;

struct FakeUsbState {
  std::mutex lock;
  std::condition_variable cond;
  std::deque<std::string> incoming;
  std::string written;
  int readError = 0;   // errno the next read fails with
  int writeError = 0;
  int cancels = 0;
  int reads = 0;
};

class FakeUsbDevice : public UsbDevice {
 public:
  explicit FakeUsbDevice(std::shared_ptr<FakeUsbState> s) : m_S(std::move(s)) {}
  int Read(uint8_t *buffer, int size, int timeoutMs) override {
    std::unique_lock<std::mutex> l(m_S->lock);
    m_S->reads++;
    m_S->cond.wait_for(l, std::chrono::milliseconds(timeoutMs),
                       [&] { return !m_S->incoming.empty() || m_S->readError != 0; });
    if (m_S->readError) return -m_S->readError;
    if (m_S->incoming.empty()) return 0;
    std::string &front = m_S->incoming.front();
    const int n = std::min(size, static_cast<int>(front.size()));
    std::copy(front.begin(), front.begin() + n, buffer);
    front.erase(0, static_cast<size_t>(n));
    if (front.empty()) m_S->incoming.pop_front();
    return n;
  }
  int Write(const uint8_t *data, int length, int) override {
    std::lock_guard<std::mutex> l(m_S->lock);
    if (m_S->writeError) return -m_S->writeError;
    m_S->written.append(reinterpret_cast<const char *>(data), static_cast<size_t>(length));
    return length;
  }
  void CancelReads() override {
    std::lock_guard<std::mutex> l(m_S->lock);
    m_S->cancels++;
  }

 private:
  std::shared_ptr<FakeUsbState> m_S;
};

class FakeUsbBackend : public UsbBackend {
 public:
  std::shared_ptr<FakeUsbState> state = std::make_shared<FakeUsbState>();
  int openError = 0;
  UsbOpenRequest lastRequest;

  std::unique_ptr<UsbDevice> Open(const UsbOpenRequest &request, int &error) override {
    lastRequest = request;
    if (openError) {
      error = openError;
      return nullptr;
    }
    return std::make_unique<FakeUsbDevice>(state);
  }
  void Feed(const std::string &bytes) {
    {
      std::lock_guard<std::mutex> l(state->lock);
      state->incoming.push_back(bytes);
    }
    state->cond.notify_all();
  }
  void FailReads(int error) {
    {
      std::lock_guard<std::mutex> l(state->lock);
      state->readError = error;
    }
    state->cond.notify_all();
  }
  std::string Written() {
    std::lock_guard<std::mutex> l(state->lock);
    return state->written;
  }
  int Reads() {
    std::lock_guard<std::mutex> l(state->lock);
    return state->reads;
  }
};

struct FakeCardState {
  std::mutex lock;
  std::string incoming;
  std::string written;
  CardStatus status;
  CardSettings configured;
  int configureError = 0;
  int readError = 0;
  int fpga = 0x0102;
};

class FakeCardDevice : public CardDevice {
 public:
  explicit FakeCardDevice(std::shared_ptr<FakeCardState> s) : m_S(std::move(s)) {}
  int FpgaVersion() const override { return m_S->fpga; }
  int Configure(const CardSettings &settings) override {
    std::lock_guard<std::mutex> l(m_S->lock);
    if (m_S->configureError) return -m_S->configureError;
    m_S->configured = settings;
    return 0;
  }
  int Read(uint8_t *buffer, int size) override {
    std::lock_guard<std::mutex> l(m_S->lock);
    if (m_S->readError) return -m_S->readError;
    const int n = std::min(size, static_cast<int>(m_S->incoming.size()));
    std::copy(m_S->incoming.begin(), m_S->incoming.begin() + n, buffer);
    m_S->incoming.erase(0, static_cast<size_t>(n));
    return n;
  }
  int Write(const uint8_t *data, int length) override {
    std::lock_guard<std::mutex> l(m_S->lock);
    m_S->written.append(reinterpret_cast<const char *>(data), static_cast<size_t>(length));
    return length;
  }
  CardStatus TakeStatus() override {
    std::lock_guard<std::mutex> l(m_S->lock);
    CardStatus s = m_S->status;
    m_S->status = CardStatus();
    return s;
  }

 private:
  std::shared_ptr<FakeCardState> m_S;
};

class FakeCardBackend : public CardBackend {
 public:
  std::shared_ptr<FakeCardState> state = std::make_shared<FakeCardState>();
  int openError = 0;
  CardOpenRequest lastRequest;

  std::unique_ptr<CardDevice> Open(const CardOpenRequest &request, int &error) override {
    lastRequest = request;
    if (openError) {
      error = openError;
      return nullptr;
    }
    return std::make_unique<FakeCardDevice>(state);
  }
  void Feed(const std::string &bytes) {
    std::lock_guard<std::mutex> l(state->lock);
    state->incoming += bytes;
  }
  void SetStatus(const CardStatus &s) {
    std::lock_guard<std::mutex> l(state->lock);
    state->status = s;
  }
  void FailReads(int error) {
    std::lock_guard<std::mutex> l(state->lock);
    state->readError = error;
  }
  std::string Written() {
    std::lock_guard<std::mutex> l(state->lock);
    return state->written;
  }
  CardSettings Configured() {
    std::lock_guard<std::mutex> l(state->lock);
    return state->configured;
  }
};

}  // namespace fakes

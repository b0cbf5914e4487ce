#pragma once
// The small interfaces behind the USB and interface-card kinds. The vendor drivers those kinds were
// made for do not exist on this system, so every kind talks to a backend: the default one reports
// that there is no such device (ENODEV); tests install fakes that feed bytes and inject errors.
//   HWUSBIO::SetBackend(&fake);      // nullptr restores the default
// A backend's Open returns the device or nullptr with an errno value; device calls return a count
// (>= 0) or a negative errno value.
#include <cstdint>
#include <memory>

#include "support/TCString.h"

namespace tavolix {

// ---- USB ----

struct UsbOpenRequest {
  TCString kind;            // "USBIO" or "DriverX_USB"
  int deviceInstance = 0;   // IP_DeviceInstance
  TCString deviceName;      // "\\.\USBIO_Device<n>" or the CP_FriendlyName
  TCString interfaceGuid;   // CP_InterfaceGuid (USBIO)
  int configurationIndex = 0;
  int interfaceCount = 1;
  int interfaceIndex0 = 0;
  int inEndpoint = -1;
  int outEndpoint = -1;
  int readBufferCount = 4;  // bulk reads kept pending
  int readBufferSize = 4096;
};

class UsbDevice {
 public:
  virtual ~UsbDevice() = default;
  // One bulk read: waits at most timeoutMs; bytes read, 0 when nothing came, or -errno.
  virtual int Read(uint8_t *buffer, int size, int timeoutMs) = 0;
  // Bytes written or -errno.
  virtual int Write(const uint8_t *data, int length, int timeoutMs) = 0;
  // Ends pending reads early (after a huge read that will not be filled).
  virtual void CancelReads() {}
};

class UsbBackend {
 public:
  virtual ~UsbBackend() = default;
  virtual std::unique_ptr<UsbDevice> Open(const UsbOpenRequest &request, int &error) = 0;
};

// ---- interface cards ----

struct CardOpenRequest {
  TCString kind;        // "KartoA" or "KartoB"
  int cardInstance = 0; // IP_CardInstance
};

struct CardSettings {
  // KartoB channel line
  int baudrate = 0;
  int parity = 0;
  // KartoA encoder (-1: not given, the card keeps its own)
  int encCountMode = -1, encSwapTraceAB = -1, encInvertTraceAB = -1, encLatchSrc = -1, encLoadOnRef = -1;
};

// What a card's driver reports between two checks (taken and reset by TakeStatus).
struct CardStatus {
  bool fifoOverflow = false;  // KartoA hardware FIFO
  int valuesLost = 0;         // driver or kernel ring buffer overflow
  int unassignedBytes = 0;    // KartoB synchronisation errors
};

class CardDevice {
 public:
  virtual ~CardDevice() = default;
  // FPGA version as major * 256 + minor (KartoA).
  virtual int FpgaVersion() const = 0;
  virtual int Configure(const CardSettings &settings) = 0;  // 0 or -errno
  // Bytes taken from the card's FIFO or ring (0: none waiting) or -errno.
  virtual int Read(uint8_t *buffer, int size) = 0;
  virtual int Write(const uint8_t *data, int length) = 0;   // bytes or -errno
  virtual CardStatus TakeStatus() = 0;
};

class CardBackend {
 public:
  virtual ~CardBackend() = default;
  virtual std::unique_ptr<CardDevice> Open(const CardOpenRequest &request, int &error) = 0;
};

// The backends used when no other is installed: no device of any kind exists.
UsbBackend &NoUsbBackend();
CardBackend &NoCardBackend();

}  // namespace tavolix

#include "hw/DeviceBackends.h"

#include <cerrno>

namespace tavolix {

namespace {

class NoUsb : public UsbBackend {
 public:
  std::unique_ptr<UsbDevice> Open(const UsbOpenRequest &, int &error) override {
    error = ENODEV;
    return nullptr;
  }
};

class NoCard : public CardBackend {
 public:
  std::unique_ptr<CardDevice> Open(const CardOpenRequest &, int &error) override {
    error = ENODEV;
    return nullptr;
  }
};

}  // namespace

UsbBackend &NoUsbBackend() {
  static NoUsb backend;
  return backend;
}

CardBackend &NoCardBackend() {
  static NoCard backend;
  return backend;
}

}  // namespace tavolix

#include "hw/HWUSB.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "support/ErrorCodes.h"

namespace tavolix {

namespace {

constexpr int kReadWaitMs = 20;     // one bulk read waits at most this long, so Stop stays quick
constexpr int kWriteTimeoutMs = 5000;

std::atomic<UsbBackend *> g_UsbIoBackend{nullptr};
std::atomic<UsbBackend *> g_DriverXBackend{nullptr};

}  // namespace

HWUSBBase::~HWUSBBase() { m_Thread.Stop(10); }

int HWUSBBase::Open(ParamExchange &params) {
  if (m_Open.load()) return ERR_NOERROR;
  ErrorMsg readErrors;
  const bool controller = GetOwner() && GetOwner()->OwnerModelName() == "LaskoB-Controller";
  m_ReadBufCnt = params.GetIntDefault("IP_UsbReadBufCnt", 4, controller ? 0 : 2, 32, &readErrors);
  m_ReadBufSize = params.GetIntDefault("IP_UsbReadBufSize", 4096, 1, 16777216, &readErrors);
  m_ThreadPriority = params.GetIntDefault("CP_ThreadPriority", 15, -15, 15, &readErrors);
  UsbOpenRequest request;
  request.kind = KindName();
  request.deviceInstance = params.GetIntDefault("IP_DeviceInstance", 0, 0, 255, &readErrors);
  request.inEndpoint = params.GetIntDefault("CP_InEndpoint", -1, -1, 255, &readErrors);
  request.outEndpoint = params.GetIntDefault("CP_OutEndpoint", -1, -1, 255, &readErrors);
  request.interfaceIndex0 = params.GetIntDefault("CP_InterfaceIndex0", 0, 0, 255, &readErrors);
  request.readBufferCount = m_ReadBufCnt;
  request.readBufferSize = m_ReadBufSize;
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  if (const int rc = FillRequest(params, request); rc != 0) return rc;

  int error = 0;
  std::unique_ptr<UsbDevice> device = Backend().Open(request, error);
  if (!device) {
    return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, OpenFailureText(request).c_str(), error ? error : ENODEV);
  }
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Device = std::move(device);
  }
  if (const int rc = HWInterface::Open(params); rc != 0) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Device.reset();
    return rc;
  }
  m_ReadFailed.store(false);
  m_ReadBuffer.assign(static_cast<size_t>(m_ReadBufSize), 0);
  if (!m_Thread.Start(&HWInterface::ThreadStepEntry, this, m_ThreadPriority)) {
    HWInterface::Close();
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Device.reset();
    return m_Error.Error_SetTextF(ERR_CANNOT_OPEN, "%s: the read thread could not be started", KindName());
  }
  m_Thread.SetName("USBRead");
  Trace(LOGLEVEL_TRACE, "HWUSBBase::Open", "%s device '%s' opened", KindName(), request.deviceName.c_str());
  return ERR_NOERROR;
}

void HWUSBBase::ThreadStep(int state) {
  if (state != TCThread::kRunning) return;
  m_Steps.fetch_add(1);
  UsbDevice *device = m_Device.get();
  if (!device || !ThreadReading() || m_ReadFailed.load()) {
    // Nothing to read: wait a little instead of spinning (a failed device is not polled again).
    std::this_thread::sleep_for(std::chrono::milliseconds(kReadWaitMs));
    return;
  }
  const int n = device->Read(m_ReadBuffer.data(), m_ReadBufSize, kReadWaitMs);
  if (n > 0) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    TraceDump(LOGLEVEL_DATA, "HWUSBBase::Read", "<r>", n, m_ReadBuffer.data());
    HandReceived(m_ReadBuffer.data(), n);
  } else if (n < 0) {
    m_ReadFailed.store(true);
    if (!m_Error.HasError()) m_Error.Error_SetSysText(ERR_READING_SENSOR_DATA, ReadFailureText(), -n);
  }
}

int HWUSBBase::ApplyParams(ParamExchange &params) {
  if (!m_Open.load()) return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::ApplyParams", KindName());
  params.SetInt("IO_UsbReadBufSize", m_ReadBufSize, true);
  return HWInterface::ApplyParams(params);
}

int HWUSBBase::Close() {
  m_Thread.Stop(10);  // outside the interface lock: a read step may be waiting for it
  if (!m_Open.load() && !m_Device) return ERR_NOERROR;
  HWInterface::Close();
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  m_Device.reset();
  return ERR_NOERROR;
}

int HWUSBBase::SendCmdToSensor(ParamExchange &params) {
  TCString command;
  if (!params.GetString("SP_CmdStr", command, &m_Error, true)) return m_Error.GetCode();
  if (!m_Open.load() || !m_Device)
    return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function HW%s::SendCmdToSensor", KindName());
  TraceDump(LOGLEVEL_DATA, "HWUSBBase::SendCmdToSensor", "<s>", static_cast<int>(command.size()), command.data());
  return SendChunked(reinterpret_cast<const uint8_t *>(command.data()), static_cast<int>(command.size()));
}

int HWUSBBase::WriteChunk(const uint8_t *data, int length) {
  const int n = m_Device->Write(data, length, kWriteTimeoutMs);
  if (n < 0) return m_Error.Error_SetSysText(ERR_SEND_CMD_TO_SENSOR, "WritePipe.Write failed:", -n);
  if (n < length) return m_Error.Error_SetTextF(ERR_SEND_CMD_TO_SENSOR, "Bytes to write: %d, bytes written: %d", length, n);
  return ERR_NOERROR;
}

int HWUSBBase::ReadAnswerFromSensor(TCString &answer, int answerLen, int answerTimeout) {
  // The read thread moves the pipe's bytes into the ring; the answer is taken from there.
  answer.assign(static_cast<size_t>(answerLen > 0 ? answerLen : 0), '\0');
  int read = 0;
  const int rc = ReadData(reinterpret_cast<uint8_t *>(answer.data()), answerLen, read, TCExactTimeDiff(answerTimeout));
  answer.resize(static_cast<size_t>(read));
  return rc;
}

int HWUSBBase::ReadAnswerDone(ParamExchange &) {
  // A read buffer far larger than an answer would stay pending until it is filled; end it.
  if (m_Device && m_ReadBufSize > 65536) m_Device->CancelReads();
  return ERR_NOERROR;
}

// ---------------------------------------------------------------------------------------------------

HWUSBIO::~HWUSBIO() { Close(); }

void HWUSBIO::SetBackend(UsbBackend *backend) { g_UsbIoBackend.store(backend); }

UsbBackend &HWUSBIO::Backend() const {
  UsbBackend *b = g_UsbIoBackend.load();
  return b ? *b : NoUsbBackend();
}

int HWUSBIO::FillRequest(ParamExchange &params, UsbOpenRequest &request) {
  ErrorMsg readErrors;
  request.deviceName = StrFormat("\\\\.\\USBIO_Device%d", request.deviceInstance);
  params.GetString("CP_InterfaceGuid", request.interfaceGuid, &readErrors, false);
  request.configurationIndex = params.GetIntDefault("CP_ConfigurationIndex", 0, 0, 255, &readErrors);
  request.interfaceCount = params.GetIntDefault("CP_NbOfInterfaces", 1, 1, 32, &readErrors);
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  return ERR_NOERROR;
}

TCString HWUSBIO::OpenFailureText(const UsbOpenRequest &request) const {
  return StrFormat("USBIO device '%s' could not be opened:", request.deviceName.c_str());
}

HWDriverX_USB::~HWDriverX_USB() { Close(); }

void HWDriverX_USB::SetBackend(UsbBackend *backend) { g_DriverXBackend.store(backend); }

UsbBackend &HWDriverX_USB::Backend() const {
  UsbBackend *b = g_DriverXBackend.load();
  return b ? *b : NoUsbBackend();
}

int HWDriverX_USB::FillRequest(ParamExchange &params, UsbOpenRequest &request) {
  ErrorMsg readErrors;
  params.GetString("CP_FriendlyName", request.deviceName, &readErrors, false);
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  return ERR_NOERROR;
}

TCString HWDriverX_USB::OpenFailureText(const UsbOpenRequest &) const { return "Dxusb10.dll could not be opened:"; }

}  // namespace tavolix

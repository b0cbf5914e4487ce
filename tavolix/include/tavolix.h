/*
 * tavolix.h - the public interface of libtavolix.so, a driver library for a family of displacement
 * sensors and controllers reached over serial lines, network sockets, USB and interface cards.
 *
 * NAMING
 *   Every function is a plain C function exported under its undecorated name (no prefix). A caller
 *   creates an instance by sensor type number (TAVOLIX_TYPE_*), gets a 32-bit instance handle, sets
 *   named parameters, opens the sensor, sends named commands and fetches measured values, then closes
 *   and releases the instance. Functions ending in "U" take and return zero-terminated UTF-16 strings
 *   (char16_t) and otherwise behave like their 8-bit twins. 8-bit strings are zero-terminated UTF-8.
 *
 *   Parameter names are compared without regard to case, by Unicode's simple case folding (version
 *   15.0) of their UTF-8 characters: "ip_port" finds IP_Port, U+212A KELVIN SIGN equals "k" and "K",
 *   U+2126 OHM SIGN equals U+03C9 and U+03A9, the titlecase digraphs equal their capital and small
 *   forms (U+01C4 = U+01C5 = U+01C6), and letters outside the basic plane fold as well (U+10400 =
 *   U+10428). Foldings into several characters do not apply (U+00DF is not "ss"), and bytes that
 *   are not well-formed UTF-8 compare exactly. Their first characters say who writes them:
 *     "IP_"  caller: instance and interface settings   (removed after every OpenSensor/SensorCommand)
 *     "CP_"  caller: control of one command             (removed after every OpenSensor/SensorCommand)
 *     "SP_"  caller: arguments of the command          (removed after every OpenSensor/SensorCommand)
 *     "S_Command" caller: name of the command to run   (removed after every OpenSensor/SensorCommand)
 *     "SA_"  library: values parsed from the answer     (removed before every SensorCommand)
 *     "IA_"  library: reports about the instance        (removed before every SensorCommand)
 *     "IO_"  library: settings an interface runs at     (removed before every SensorCommand)
 *   These prefixes are matched case-sensitively. Names with any other start stay until
 *   ClearAllParameters. The parameter store belongs to the handle's slot: it survives CloseSensor,
 *   and a slot reused by a later CreateSensorInstance keeps what its previous instance left.
 *   "IO_" parameters are the values an interface runs at once OpenSensor or a SensorCommand has
 *   applied settings to it (never the values from before): IO_Baudrate, IO_ByteSize, IO_Parity,
 *   IO_Stopbits of a serial line, IO_MaxPacketSize, IO_PacketDelay, IO_TimerResolution of every
 *   interface. So after OpenSensor at 115200 Bd IO_Baudrate is 115200, after "Set_Baudrate" it is
 *   the new rate, after "Set_CIMode_LaskoC" and "Set_Default" the rate the line went back to. A
 *   command that applies no interface settings leaves no IO_ parameter.
 *
 * HANDLES
 *   A handle is the instance's position in the library's registry plus one. 0 never names an
 *   instance; CreateSensorInstance returns 0 on failure. A released handle's slot is reused by the
 *   next CreateSensorInstance (the lowest free handle wins), so a handle must not be used after its
 *   ReleaseSensorInstance: it may already name somebody else's new instance.
 *
 * BUFFER OWNERSHIP
 *   Every buffer passed in belongs to the caller and is only used during the call; the library keeps
 *   no pointer to it. Strings passed in are copied. Out-buffers are written only within the size the
 *   caller gives (maxLen, size, maxValues); a missing out-pointer or a zero size is refused with
 *   ERR_WRONG_PARAMETER (-18) before anything is written. Objects the library creates (sensor
 *   objects, parameter stores, threads, the data-available eventfd) are owned and freed by the library.
 *   Counted sizes are in bytes for 8-bit strings and in char16_t units for UTF-16 strings.
 *
 * ERROR MODEL
 *   Every function except CreateSensorInstance returns an int32_t: 0 (ERR_NOERROR) is success, every
 *   failure is one of the negative codes below. No C++ exception ever leaves the library. A sensor
 *   operation that fails also leaves an English explanation in the instance, of the form
 *   "<code> (<NAME>): <explanation>"; GetError/GetErrorU hand out the pending code and text and clear
 *   them. The text of the last failure stays pending until it is fetched or a later failure replaces
 *   it; it does not carry over into later calls: every call reports its own outcome, so an OpenSensor,
 *   SensorCommand or CloseSensor that succeeds returns 0 even while an earlier error is still pending
 *   (GetError then still hands out that earlier error). Within one call the first failure wins.
 *   Error texts are at most TAVOLIX_ERROR_TEXT_SIZE - 1 bytes long: a longer explanation (one that
 *   quotes a long parameter value or a device's answer) is cut, between two UTF-8 characters. So a
 *   buffer of TAVOLIX_ERROR_TEXT_SIZE bytes for GetError, or char16_t units for GetErrorU, always
 *   receives the whole text with its terminator.
 *   Codes that say "the caller's fault": -18 (bad pointer, size or parameter value), -24 (no such
 *   instance), -25 (parameter missing or of another type), -19 (buffer too small), -11/-3 (wrong open
 *   state), -14 (unknown command). Codes -2, -5, -7, -8, -9, -13, -15..-17, -20..-23 report the device,
 *   the line or the data stream. Parameter getters record no error text.
 *   An unknown handle gives -24 from every function, and nothing is written or traced.
 *   GetError also reports what the data stream lost since the last GetError, as -23 with the text
 *   "Ringbuffer overflow: <n> bytes, sync lost: <m> bytes, complete: <k> values." (overflow: bytes
 *   overwritten because the caller fetched too late; sync lost: bytes between frames that belong to
 *   no frame; k: how many values these bytes would have carried). Both counts stop at INT32_MAX.
 *
 * INTERFACES AND PORTS
 *   IP_Interface names the interface, compared case-sensitively: "RS232" (a serial line), "TCP/IP"
 *   (IP_RemoteAddr, IP_RemotePort), "USBIO", "DriverX_USB", "KartoA", "KartoB". Each sensor type
 *   accepts only some of them (-10 otherwise, with "Interface '<name>' is not supported for this
 *   sensor!"; a name not in this list gives "Interface '<name>' does not exist!").
 *   IP_Port of "RS232" is the serial line: a name without "/" means /dev/<name> ("ttyUSB0",
 *   "ttyS0"), a name with "/" is used as the path it is. Only terminals are opened (a path that names
 *   anything else, or a terminal that cannot be set up, gives -2 "At port '<name>': <reason>"). The
 *   line is held exclusively while the instance is open: a second open of the same line, from this
 *   process or another, fails with -2 until the first instance closes it. IP_Baudrate takes any rate
 *   the line's driver accepts (not only the standard ones).
 *   This build for Linux has no drivers for interface cards and USB adapters: "KartoA", "KartoB",
 *   "USBIO" and "DriverX_USB" fail to open with -2.
 *   A network peer that closes the connection is reported once, as -9 by GetError. The values that
 *   arrived before stay to be fetched; DataAvail reports no more (and no error), and every command
 *   that goes to the device fails with -5 until CloseSensor and OpenSensor connect again.
 *
 * MEASURED DATA
 *   A sensor sends frames of a fixed length that carry a fixed number of values. Received bytes wait
 *   in a ring buffer per instance (IP_RingBufferSize bytes, 512..10485760; when it is full the oldest
 *   bytes are overwritten and counted as overflow). Every frame is recognised by the family's frame
 *   markers, one by one, so a stray or corrupted byte costs at most the frame it hits: the frames
 *   before and after it are counted, polled and transferred as usual, and the bytes passed over are
 *   counted as "sync lost". Bytes before the first frame after OpenSensor or "Clear_Buffers" are
 *   dropped silently (the sensor may have been in the middle of a frame); from the first TransferData
 *   that delivered a value on, they are counted.
 *   Commands and values share one line: a SensorCommand that goes to the device (any but the
 *   library's own commands) drops the values waiting when it is sent and those that arrive before
 *   its answer; they count neither as overflow nor as sync lost. Fetch what is needed first.
 *
 * LOADING AND UNLOADING
 *   The library may be loaded and unloaded (dlopen/dlclose) any number of times. Unloading destroys
 *   every instance still alive (closing it), stops the library's threads and frees everything the
 *   library allocated: it leaves no thread, descriptor or memory behind. Call nothing of the library
 *   while dlclose runs, and do not poll an IA_DataAvailEvent descriptor across it.
 *
 * THREAD MODEL
 *   Any thread may call any function at any time. Locks:
 *     - one registry lock (short, guards the list of instances);
 *     - one lock per instance, held for the whole of every call on it: calls on one instance are
 *       serialised, calls on different instances run in parallel. The registry lock is always taken
 *       before an instance lock and released as soon as the instance is found; a call that waits
 *       for a busy instance does so without holding the registry lock.
 *     - inside the data path: the ring buffer's reader/writer locks, then one process-wide scratch
 *       buffer lock (held only while frames are converted).
 *   Threads the library starts:
 *     - one timer thread per process, which moves received bytes of serial lines (and interface cards)
 *       into their ring buffers every 20 ms; it starts when the first such interface opens and is
 *       joined when the last one closes;
 *     - one socket event thread for network interfaces, started with the first socket and joined
 *       when the last one closes. OpenSensor on a network interface waits at most 5 seconds for
 *       the connection to be established (then it fails with the system's error text);
 *     - a read thread per open USB interface, stopped when it closes.
 *   So once every instance is closed or released, no library thread runs. None of them ever calls
 *   back into the caller. The only notification is the optional
 *   data-available event (command "DataAvail_Event"): its file descriptor, an eventfd, is reported
 *   as the DWORD parameter "IA_DataAvailEvent" (0xFFFFFFFF when no event exists); it becomes
 *   readable when IP_EventOnAvailableValues values are waiting (or the ring is filled to the fraction
 *   IP_EventOnBufferFillsize); reading it resets it. The caller may poll()/read() it but must not
 *   close it. The library closes it when the trigger is switched off (a "DataAvail_Event" command with
 *   IP_EventOnAvailableValues -1 and IP_EventOnBufferFillsize 1.0) and when the instance is released
 *   or the library unloaded; the number may then be reused by any descriptor the process opens next.
 *   So a caller must not poll or read it across those calls: stop waiting on it (and leave no other
 *   thread waiting on it) before it switches the trigger off or releases the instance, and fetch the
 *   new IA_DataAvailEvent after switching it on again. CloseSensor keeps it.
 *   ReleaseSensorInstance must not race with other calls on the same handle that the caller still
 *   expects to reach the old instance (see HANDLES).
 */
#ifndef TAVOLIX_H
#define TAVOLIX_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define TAVOLIX_API __attribute__((visibility("default")))
#else
#define TAVOLIX_API
#endif

/* Error codes (an enumeration, not macros, so C++ code may reuse the names in a namespace). */
enum {
  ERR_NOERROR = 0,
  ERR_FUNCTION_NOT_SUPPORTED = -1,
  ERR_CANNOT_OPEN = -2,
  ERR_NOT_OPEN = -3,
  ERR_APPLYING_PARAMS = -4,
  ERR_SEND_CMD_TO_SENSOR = -5,
  ERR_CLEARUNG_BUFFER = -6,
  ERR_HW_COMMUNICATION = -7,
  ERR_TIMEOUT_READING_FROM_SENSOR = -8,
  ERR_READING_SENSOR_DATA = -9,
  ERR_INTERFACE_NOT_SUPPORTED = -10,
  ERR_ALREADY_OPEN = -11,
  ERR_CANNOT_CREATE_INTERFACE = -12,
  ERR_NO_SENSORDATA_AVAILABLE = -13,
  ERR_UNKNOWN_SENSOR_COMMAND = -14,
  ERR_UNKNOWN_SENSOR_ANSWER = -15,
  ERR_SENSOR_ANSWER_ERROR = -16,
  ERR_SENSOR_ANSWER_TOO_SHORT = -17,
  ERR_WRONG_PARAMETER = -18,
  ERR_NOMEMORY = -19,
  ERR_NO_ANSWER_RECEIVED = -20,
  ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND = -21,
  ERR_BAUDRATE_TOO_LOW = -22,
  ERR_OVERFLOW = -23,
  ERR_INSTANCE_NOT_EXIST = -24,
  ERR_NOT_FOUND = -25
};

/* A buffer of this many bytes (GetError) or char16_t units (GetErrorU) always holds a whole error text
 * with its terminator. */
#define TAVOLIX_ERROR_TEXT_SIZE 1024

/* Sensor type numbers for CreateSensorInstance. */
#define TAVOLIX_TYPE_LASKO_B 1
#define TAVOLIX_TYPE_LASKO_D 2
#define TAVOLIX_TYPE_LASKO_E 3
#define TAVOLIX_TYPE_LASKO_F 4
#define TAVOLIX_TYPE_LASKO_G 5
#define TAVOLIX_TYPE_KONFO_A 6
#define TAVOLIX_TYPE_KONFO_C 7
#define TAVOLIX_TYPE_MIKRA_A 8
#define TAVOLIX_TYPE_MIKRA_B 9
#define TAVOLIX_TYPE_ENCODER_KARTO_A 10
#define TAVOLIX_TYPE_SPEKT_A 11
#define TAVOLIX_TYPE_KONFO_B 12
#define TAVOLIX_TYPE_KONFO_D 13
#define TAVOLIX_TYPE_CONTROLLER_LASKO_B 14
#define TAVOLIX_TYPE_CONTROLLER_KAPO_B 15
#define TAVOLIX_TYPE_KAPO_A 16
#define TAVOLIX_TYPE_CONTROLLER_WIRBO_A 17
#define TAVOLIX_TYPE_CONTROLLER_WIRBO_B 18
#define TAVOLIX_TYPE_RANGO_C 19
#define TAVOLIX_TYPE_RANGO_A 20
#define TAVOLIX_TYPE_RANGO_B 21
#define TAVOLIX_TYPE_PCICARD_KARTO_B 22
#define TAVOLIX_TYPE_LASKO_C 23
#define TAVOLIX_TYPE_LASKO_A 24

/* Instances.
 * CreateSensorInstance: returns the new handle (>= 1), or 0 for an unknown type or on failure.
 * ReleaseSensorInstance: closes the sensor, destroys it and frees the handle; 0, or -24. */
TAVOLIX_API int32_t CreateSensorInstance(int32_t sensorType);
TAVOLIX_API int32_t ReleaseSensorInstance(int32_t instanceHandle);

/* Parameter setters: store the value under paramName, replacing a parameter of that name whatever its
 * type. A null paramName (or null paramValue for strings) gives -18. SetParameterStringL stores len
 * bytes (which may contain zero bytes); len < 0, or a null paramValue with len > 0, gives -18. */
TAVOLIX_API int32_t SetParameterInt(int32_t instanceHandle, const char *paramName, int32_t paramValue);
TAVOLIX_API int32_t SetParameterDWORD(int32_t instanceHandle, const char *paramName, uint32_t paramValue);
TAVOLIX_API int32_t SetParameterDouble(int32_t instanceHandle, const char *paramName, double paramValue);
TAVOLIX_API int32_t SetParameterString(int32_t instanceHandle, const char *paramName, const char *paramValue);
TAVOLIX_API int32_t SetParameterStringL(int32_t instanceHandle, const char *paramName, const char *paramValue,
                                        int32_t len);

/* Parameter getters: a null paramName or paramValue gives -18; a parameter that is missing or has
 * another type gives -25 (no conversion between int, DWORD and double); else 0.
 * GetParameterString: maxLen is required (-18). With paramValue null, *maxLen receives the string's
 * length in bytes without terminator (a length query). Otherwise *maxLen is the buffer size in bytes
 * (0 gives -18): the buffer is zero-filled; a longer string gives -19 and its first *maxLen bytes
 * (without terminator); else *maxLen becomes the length and the string is copied (terminated when
 * the buffer has room for it). */
TAVOLIX_API int32_t GetParameterInt(int32_t instanceHandle, const char *paramName, int32_t *paramValue);
TAVOLIX_API int32_t GetParameterDWORD(int32_t instanceHandle, const char *paramName, uint32_t *paramValue);
TAVOLIX_API int32_t GetParameterDouble(int32_t instanceHandle, const char *paramName, double *paramValue);
TAVOLIX_API int32_t GetParameterString(int32_t instanceHandle, const char *paramName, char *paramValue,
                                       uint32_t *maxLen);
TAVOLIX_API int32_t ClearAllParameters(int32_t instanceHandle);

/* Sensor operations. OpenSensor sets up the trace log (IP_LogType 0..31, 0 = no log; with a log:
 * IP_LogLevel 1..127 and IP_LogFile required, IP_LogFlush default 0, IP_LogAppend default 1) and
 * opens the interface named by IP_Interface (see INTERFACES AND PORTS); an open instance gives -11.
 * A failed open leaves the instance closed; it may be opened again with corrected parameters.
 * Whatever the result, OpenSensor removes the "IP_", "CP_", "SP_" parameters and "S_Command".
 * CloseSensor on a closed instance gives 0; a closed instance may be opened again.
 * SensorCommand runs the command named by "S_Command" with its "SP_"/"CP_" parameters and leaves
 * the results as "SA_"/"IA_"/"IO_" parameters (until the next SensorCommand). Besides the device's
 * commands every type knows the library's own: "SettingsChanged" (IA_SettingsChanged 0/1),
 * "Use_Defaults" (takes over IP_ScaleErrorValues 1..3, IP_Range, IP_Samplerate, IP_Datarate,
 * IP_ASCII, IP_DataOn, IP_RingBufferSize, IP_CheckRingBufferOverflow), "Get_DrvSetting" (reports
 * them as IA_ parameters), "Clear_Buffers" (drops the waiting data; SP_AllDevices 1: of every
 * instance in the process), "DataAvail_Event" (see THREAD MODEL) and "Cmd_Generic" (sends SP_CmdStr
 * unchanged and reads the answer without interpreting it). CP_SensorAnswerTimeout (ms, default
 * 300) bounds the wait for an answer; with CP_CheckNoSensorAnswer 1 a missing answer is no error.
 * An answer to another command (a late one to an earlier command) is passed over and the next one
 * read, for at most CP_SensorAnswerTimeout + 1000 ms in all; then the command fails with -21 "No
 * answer to '<command>' within <n> ms, only answers to other commands". */
TAVOLIX_API int32_t OpenSensor(int32_t instanceHandle);
TAVOLIX_API int32_t CloseSensor(int32_t instanceHandle);
TAVOLIX_API int32_t SensorCommand(int32_t instanceHandle);

/* Measured data.
 * DataAvail: *avail receives the number of complete values waiting (avail null: -18).
 *   DataAvail also checks the data timeout: when the sensor is sending (values arrived outside a
 *   command, "Dat_Out_On", or IP_DataOn 1) at a data rate above 0 (IA_Datarate) and nothing arrived
 *   for three frame times (at least 1 s), the next GetError reports -8 "Not enough data frames
 *   received from sensor". LaskoC, LaskoA, LaskoD and LaskoE are watched only with output type 2
 *   (see SENSOR TYPES).
 * TransferData: moves up to maxValues of the oldest values out of the buffer into rawData and/or
 *   scaledData (each may be null; both null drops everything waiting, with a hardware purge);
 *   *read (if given) receives the count. maxValues < 1 with an array given is -18. Whole frames only:
 *   with several values per frame, maxValues is rounded down to whole frames. Every complete frame
 *   is delivered exactly once, in the order received.
 * Poll: copies the newest maxValues values without removing them (the newest whole frames; from the
 *   oldest of them when maxValues is not a multiple of the values per frame); -13 when fewer are
 *   waiting. maxValues < 1 is -18. A caller that only polls never empties the buffer: it relies on
 *   overwriting, which GetError reports as overflow.
 * Each array must have room for maxValues elements. */
TAVOLIX_API int32_t DataAvail(int32_t instanceHandle, int32_t *avail);
TAVOLIX_API int32_t TransferData(int32_t instanceHandle, int32_t *rawData, double *scaledData, int32_t maxValues,
                                 int32_t *read);
TAVOLIX_API int32_t Poll(int32_t instanceHandle, int32_t *rawData, double *scaledData, int32_t maxValues);

/* Errors and version.
 * GetError: zero-fills maxLen bytes of errText, copies at most maxLen-1 bytes of the pending error
 *   text, clears the pending error and returns its code (0 when none). errText null or maxLen 0: -18,
 *   and the pending error stays.
 * GetDLLVersion: zero-fills buffer and copies at most size-1 bytes of the version text "a.b.c.d";
 *   buffer null or size 0: -18. */
TAVOLIX_API int32_t GetError(int32_t instanceHandle, char *errText, uint32_t maxLen);
TAVOLIX_API int32_t GetDLLVersion(char *buffer, uint32_t size);

/* UTF-16 variants. Input strings must be well-formed UTF-16 whose UTF-8 form is shorter than 1024
 * bytes (2048 for the name of GetParameterStringU); a longer string, an unpaired surrogate or a
 * null pointer gives -18 before anything else happens.
 * GetParameterStringU: *maxLen counts char16_t units, otherwise as GetParameterString (values longer
 *   than 2048 bytes of UTF-8 give -19).
 * GetErrorU: maxLen counts char16_t units; -24 leaves the buffer untouched; a text that does not fit
 *   with its terminator gives -18 and leaves the error pending; a text that is not valid UTF-8 (bytes
 *   of a device or a caller's 8-bit value in it) gives -18 and is cleared.
 * GetDLLVersionU: -18 when the text does not fit with its terminator. */
TAVOLIX_API int32_t SetParameterIntU(int32_t instanceHandle, const char16_t *paramName, int32_t paramValue);
TAVOLIX_API int32_t SetParameterDWORDU(int32_t instanceHandle, const char16_t *paramName, uint32_t paramValue);
TAVOLIX_API int32_t SetParameterDoubleU(int32_t instanceHandle, const char16_t *paramName, double paramValue);
TAVOLIX_API int32_t SetParameterStringU(int32_t instanceHandle, const char16_t *paramName,
                                        const char16_t *paramValue);
TAVOLIX_API int32_t GetParameterIntU(int32_t instanceHandle, const char16_t *paramName, int32_t *paramValue);
TAVOLIX_API int32_t GetParameterDWORDU(int32_t instanceHandle, const char16_t *paramName, uint32_t *paramValue);
TAVOLIX_API int32_t GetParameterDoubleU(int32_t instanceHandle, const char16_t *paramName, double *paramValue);
TAVOLIX_API int32_t GetParameterStringU(int32_t instanceHandle, const char16_t *paramName, char16_t *paramValue,
                                        uint32_t *maxLen);
TAVOLIX_API int32_t GetErrorU(int32_t instanceHandle, char16_t *errText, uint32_t maxLen);
TAVOLIX_API int32_t GetDLLVersionU(char16_t *buffer, uint32_t size);

/* =====================================================================================================
 * SENSOR TYPES AND COMMANDS OF THIS BUILD
 *
 * Every type number 1..24 creates an instance. Interfaces each model accepts (IP_Interface; any other
 * gives -10 "Interface '<name>' is not supported for this sensor!"), the defaults it supplies when the
 * caller gives none, and how much of its protocol this build speaks:
 *
 *   type model              interfaces                      defaults                     protocol
 *   1    LaskoB             RS232 KartoB TCP/IP             ring 4096, 38400 Bd (RS232), older format
 *                                                           IP_MaxPacketSize 1,
 *                                                           IP_PacketDelay 1 (TCP/IP 3)
 *   2    LaskoD             RS232 KartoA KartoB TCP/IP      ring 30720, 115200 Bd         laser commands
 *   3    LaskoE             RS232 KartoA KartoB TCP/IP      ring 20480, 115200 Bd         laser commands
 *                                                           (691200 Bd on the cards)
 *   4    LaskoF             KartoA                          ring 40960, 691200 Bd         laser commands
 *   5    LaskoG             RS232 KartoA KartoB TCP/IP      ring 245760, 691200 Bd        laser commands
 *   23   LaskoC             RS232 KartoA KartoB TCP/IP      ring 20480, 115200 Bd         laser commands
 *   24   LaskoA             RS232 KartoA KartoB TCP/IP      ring 10240, 115200 Bd         laser commands
 *   6 KonfoA, 7 KonfoC, 11 SpektA                  RS232 TCP/IP                          common only
 *   8 MikraA, 9 MikraB                             RS232 KartoA KartoB TCP/IP            common only
 *   10 EncoderKartoA                               KartoA                                common only
 *   12 KonfoB, 13 KonfoD                           RS232 KartoB TCP/IP DriverX_USB       common only
 *   14 LaskoB-Controller                           USBIO                                 common only
 *   15 KapoB, 16 KapoA, 17 WirboA, 18 WirboB       TCP/IP                                common only
 *   19 RangoC, 20 RangoA, 21 RangoB                RS232 KartoB TCP/IP                   common only
 *   22 PCICardKartoB                               KartoB                                common only
 * "ring" is IP_RingBufferSize (bytes; 512..10485760), "Bd" IP_Baudrate on the serial line and the
 * cards; "common only" models have ring 16384 and run the library's own commands and "Cmd_Generic"
 * (their device commands give -14). The interface cards and USB stacks have no driver on this system:
 * opening them gives -2.
 *
 * Library commands (every model; S_Command, no device traffic):
 *   "SettingsChanged"  -> IA_SettingsChanged int 0/1: settings changed since the last "Get_DrvSetting"
 *   "Get_DrvSetting"   -> IA_ScaleErrorValues, IA_RingBufferSize, IA_ASCII, IA_DataOn,
 *                         IA_CheckRingBufferOverflow (int), IA_Range, IA_Samplerate, IA_Datarate
 *                         (double); the laser models except LaskoB and LaskoF also IA_Speed,
 *                         IA_OutputType, IA_OutputMode, IA_OutputTime (int)
 *   "Use_Defaults"     <- IP_ScaleErrorValues int 1..3 (1 last valid value, 2 -1.0, 3 the sensor's error
 *                         number -1..-5 or -9999), IP_Range, IP_Samplerate, IP_Datarate double >= 0,
 *                         IP_ASCII, IP_DataOn, IP_CheckRingBufferOverflow int 0/1, IP_RingBufferSize int;
 *                         the laser models except LaskoB and LaskoF also IP_Speed 0..4, IP_OutputType
 *                         0..2, IP_OutputMode 0..2, IP_OutputTime 1..65535 (all optional: only given
 *                         ones are taken over)
 *   "Clear_Buffers"    <- SP_AllDevices int 0/1 (default 0): drop the waiting data of this (or every)
 *                         instance
 *   "DataAvail_Event"  <- IP_EventOnAvailableValues int -1..2^31-1 (default -1 off),
 *                         IP_EventOnBufferFillsize double 0..1 (default 1.0 off) -> IA_DataAvailEvent DWORD
 *   "Cmd_Generic"      <- SP_CmdStr string: sent as it is; the answer is read, not interpreted
 *
 * Laser commands (LaskoC, type 23; the other laser models accept the subset their table holds). Every
 * command takes CP_SensorAnswerTimeout int ms (default 300; "Get_Info" 1200) and CP_CheckNoSensorAnswer
 * int 0/1 (default 0: no answer is -8; 1: no answer, or other data instead, is success). Parameters are
 * int unless marked; all are required, and a missing or out-of-range one fails the command with -18
 * before anything is sent.
 *   "Get_Info"             -> SA_Sensor, SA_SensorType, SA_ArticeNumber, SA_Option, SA_SerialNumber,
 *                             SA_Softwareversion, SA_BootLoaderVer, SA_Date (string), SA_Range (double),
 *                             SA_OutputType, SA_ErrorHandler, SA_AvType, SA_MovingCount or
 *                             SA_MedianIndex, SA_Speed (-1: unknown rate), SA_ASCII, SA_OutputMode,
 *                             SA_OutputTime, SA_KeyLock, SA_SaveSettingsMode, SA_ExtInputMode,
 *                             SA_PeakSearching, SA_Threshold (int), SA_TeachValue1/2 (double), and
 *                             "SA_" + key (string) for any other line; the range, speed and output
 *                             settings are taken over for scaling and sample rates (a reported
 *                             setting outside their ranges, such as SA_Speed -1, is stored but fails
 *                             the command with -18)
 *   "Get_Settings"         -> the same settings from the binary report, also SA_SensorBaudrate,
 *                             SA_Reserved1..4; a report shorter than 20 words is -17
 *   "Set_KeyLock"          <- SP_KeyLock 0..2 (unlock, lock, auto lock)
 *   "Set_Av"               <- SP_AvType 0..1; type 0: SP_MovingCount 1..128; type 1: SP_MedianIndex 3..9
 *   "Set_Baudrate"         <- SP_SensorBaudrate 0..4 (115200, 57600, 38400, 19200, 9600 Bd); over RS232
 *                             and KartoB the line follows after the answer
 *   "Set_ErrorHandler"     <- SP_ErrorHandler 0..99
 *   "Set_Speed"            <- SP_Speed 0..4 (1500, 1000, 750, 375, 50 values per second)
 *   "ASCII_Output"         <- SP_ASCII 0..1 (binary 2-byte frames, text frames "nnnnn" CR)
 *   "Set_OutputType"       <- SP_OutputType 0..1 (analog, digital)
 *   "Set_OutputMode"       <- SP_OutputMode 0..2 (continuous, time-controlled, triggered)
 *   "Set_OutputTime"       <- SP_OutputTime 1..65535 (ms between values in time-controlled mode)
 *   "Set_SaveSettingsMode" <- SP_SaveSettingsMode 0..1;  "Set_ExtInputMode" <- SP_ExtInputMode 0..1
 *   "Set_TeachValue"       <- SP_TeachValue1, SP_TeachValue2 double 0..16368
 *   "Set_PeakSearching"    <- SP_PeakSearching 0..2;  "Set_Threshold" <- SP_Threshold 0..3
 *   "Dat_Out_On", "Dat_Out_Off", "Laser_On", "Laser_Off", "Reset_TeachValue", "Set_CIMode_LaskoB",
 *   "Reset_Boot", "Set_Default" (both about 1.6 s), "Set_CIMode_LaskoC" (at 38400 Bd, about 1.3 s;
 *   not over KartoA: -14)   <- nothing
 *   "Get_Video"            -> SA_VideoSignal (string of bytes)
 * Every answer is kept as SA_CompleteAnswer (string); an error the sensor reports gives -16 with
 * SA_ErrorNumber (int) and SA_ErrorText (string).
 * Frames on the line (what "Cmd_Generic" sends and reads; n parameter words, m parameter bytes):
 *   command, current format: "+++" CR "LZR1" 0x20, the code's low byte, 0, n + 2, then the n words
 *     (32 bits, big-endian; integers two's complement, floats IEEE 754 single): 12 + 4n bytes. For a
 *     code above 0xFF, "2" 0x10 takes the place of "1" 0x20.
 *   command, older format (LaskoB; LaskoC's "Set_CIMode_LaskoC"): "+++" CR "LZ" 0x20, the one-byte
 *     code, m, then the m bytes: 8 + m bytes.
 *   answer, current format: "LZR", "1" + the code's high byte, flags (bit 7 answer, bit 6 error), the
 *     code's low byte, a byte, L; 4L + 4 bytes in all: L - 2 payload words from byte 8 and the end
 *     word 0x20 0x20 0x0D 0x0A; on error the sensor's error number is byte 11.
 *   answer, older format: "LZ", flags (bit 7 answer, bit 6 error, bits 0..5 the code), p, then p
 *     bytes: p + 4 bytes in all; on error the error number is byte 4.
 * Output type (LaskoC, LaskoA, LaskoD, LaskoE): the sensor knows 0 (analog) and 1 (digital), which
 * "Set_OutputType" sets and "Get_Info" reports ("Out Channel"). Type 2, given by "Use_Defaults"
 * (IP_OutputType 2) or reported by "Get_Settings", means digital output that streams without pause:
 * only then does DataAvail's data timeout watch the stream.
 * Other laser models' parameters: LaskoE "Set_AvX" SP_AvIndex 0..65535, "Multilayer" SP_NumberLayers
 * 1..255, "Refraction" SP_RefractIndex double 1..10, "Set_Av_T" SP_AvType 0..255; LaskoG
 * "Transmit_Intensity" SP_TransmitIntensity 0..1 (1: a second value per frame, the intensity in %),
 * "Set_AvX", "Set_Av_T" as LaskoE; LaskoF "Set_AvX" SP_AvIndex 0..65535, "Save_EEPROM"; LaskoB (older
 * commands) "Set_OutputChannel" SP_OutputType 0..1, "SaveLastMV" SP_ErrorHandler 0..1, "Set_Median"
 * SP_Median_OnOff 0..1, "Get_Info", "Get_Version", "Reset_Boot", "Set_CIMode_LaskoC".
 * Measured values: laser models deliver one value per frame (LaskoG two while transmitting the
 * intensity); the raw value itself while the range is 0, else scaled by model:
 *   LaskoC, LaskoD, LaskoE (and LaskoB with option 15)  (raw * 1.02 / 16368 - 0.01) * range, raw 0..16367
 *   LaskoA                                              (raw * 1.02 / 4096 - 0.01) * range, raw 0..16367
 *   LaskoB (other options)                              (raw - 40) * range / 4015, raw 0..4095
 *   LaskoF                                              (raw - 1638) / 62258.25 * range, raw 0..65534
 *   LaskoG                                              (raw * 1.02 / 65520 - 0.01) * range, raw 0..65519;
 *                                                       the intensity raw / 65535 * 100
 * Raw values above are the sensor's error codes, scaled by IP_ScaleErrorValues (LaskoB without
 * option 15 has no error numbers: -9999).
 * Sample rates (IA_Samplerate): LaskoC by speed 1500, 1000, 750, 375, 50, LaskoA 750, LaskoD
 * 2500 / 2^speed values per second, each limited by the line's baud rate (10 bits a byte, 2 bytes a
 * value, 6 in text) and in time-controlled output by 1000 / SP_OutputTime (when the line carries
 * that many), 0 for triggered output; LaskoG by speed 10000, 5000, 2500, 20000; LaskoE the rate its
 * "Get_Info" reports (SA_Samplerate). IA_Datarate, the rate at which values arrive, is the same.
 * Both are computed at OpenSensor and again after every command that changed a setting they depend
 * on, so "Get_DrvSetting" reports them right after the open (LaskoC at 115200 Bd: 1500, 1500; with
 * "Set_OutputMode" 1 and "Set_OutputTime" 10: 100, 100).
 * ===================================================================================================== */

#ifdef __cplusplus
}
#endif

#endif /* TAVOLIX_H */

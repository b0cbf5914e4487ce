/* An outside caller of libtavolix.so: it knows only the shared object's path and the names and
 * signatures of the public header, loads the library with dlopen and calls it through dlsym, exactly
 * as a program in another language would. With the laser simulator program as second argument it
 * also drives a laser sensor (type 23) on the simulator's pty and TCP port. Exit status 0 means every
 * check held. */
#define _POSIX_C_SOURCE 200809L
#include <dlfcn.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "Check.h"
#include "tavolix.h"

typedef int32_t (*GetErrorFn)(int32_t, char *, uint32_t);
typedef int32_t (*GetErrorUFn)(int32_t, char16_t *, uint32_t);
typedef int32_t (*VersionUFn)(char16_t *, uint32_t);
typedef int32_t (*SetIntFn)(int32_t, const char *, int32_t);
typedef int32_t (*GetIntFn)(int32_t, const char *, int32_t *);
typedef int32_t (*GetStrFn)(int32_t, const char *, char *, uint32_t *);
typedef int32_t (*DataAvailFn)(int32_t, int32_t *);
typedef int32_t (*GetDoubleFn)(int32_t, const char *, double *);
typedef int32_t (*TransferFn)(int32_t, int32_t *, double *, int32_t, int32_t *);
typedef int32_t (*PollFn)(int32_t, int32_t *, double *, int32_t);

/* The functions the laser run needs. */
struct Api {
  CreateFn create;
  HandleFn release, open, close, command;
  GetErrorFn getError;
  SetIntFn setInt;
  SetStrFn setStr;
  GetStrFn getStr;
  GetDoubleFn getDouble;
  TransferFn transfer;
  PollFn poll;
};

/* The simulator's values: value(n) = (n * 7) mod 16368, from n = 0 at every Dat_Out_On. */
static int32_t SimValue(long n) { return (int32_t)((n * 7) % 16368); }

static void SleepMs(int ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

static void ReportError(const struct Api *api, int32_t h, const char *what) {
  char text[512];
  int32_t code = api->getError(h, text, sizeof text);
  fprintf(stderr, "%s: %d %s\n", what, code, text);
}

/* Opens type 23 on the simulator (a pty path, or TCP when port is given), reads Get_Info, switches the
 * values on and checks 10000 of them and the newest 100 by Poll. */
static void LaserRun(const struct Api *api, const char *ptyPath, int tcpPort) {
  enum { kValues = 10000, kChunk = 1000, kPolled = 100 };
  static int32_t raw[kValues];
  static double scaled[kValues];
  int32_t h = api->create(TAVOLIX_TYPE_LASKO_C);
  CHECK(h != 0);
  if (h == 0) return;
  if (ptyPath) {
    api->setStr(h, "IP_Interface", "RS232");
    api->setStr(h, "IP_Port", ptyPath);
  } else {
    api->setStr(h, "IP_Interface", "TCP/IP");
    api->setStr(h, "IP_RemoteAddr", "127.0.0.1");
    api->setInt(h, "IP_RemotePort", tcpPort);
  }
  int32_t rc = api->open(h);
  CHECK(rc == 0);
  if (rc != 0) {
    ReportError(api, h, "OpenSensor");
    api->release(h);
    return;
  }
  api->setStr(h, "S_Command", "Get_Info");
  rc = api->command(h);
  CHECK(rc == 0);
  if (rc != 0) ReportError(api, h, "Get_Info");
  char text[64] = {0};
  uint32_t len = sizeof text;
  CHECK(api->getStr(h, "SA_Sensor", text, &len) == 0 && strcmp(text, "Lasko C") == 0);
  double range = 0;
  CHECK(api->getDouble(h, "SA_Range", &range) == 0 && range == 10.0);

  api->setStr(h, "S_Command", "Dat_Out_On");
  rc = api->command(h);
  CHECK(rc == 0);
  if (rc != 0) ReportError(api, h, "Dat_Out_On");
  int32_t got = 0;
  for (int spins = 0; got < kValues && spins < 5000; ++spins) {
    int32_t read = 0;
    int32_t want = kValues - got < kChunk ? kValues - got : kChunk;
    if (api->transfer(h, raw + got, scaled + got, want, &read) != 0) {
      ReportError(api, h, "TransferData");
      break;
    }
    got += read;
    if (read == 0) SleepMs(2);
  }
  CHECK(got == kValues);
  int wrong = 0;
  for (int32_t i = 0; i < got; ++i) {
    const double expected = (SimValue(i) * 1.02 / 16368 - 0.01) * range;
    if (raw[i] != SimValue(i) || fabs(scaled[i] - expected) > 1e-9) ++wrong;
  }
  CHECK(wrong == 0);

  /* The newest values, without removing them: consecutive values of the sequence. */
  for (int spins = 0; spins < 1000; ++spins) {
    rc = api->poll(h, raw, scaled, kPolled);
    if (rc == 0) break;
    char discard[256];
    api->getError(h, discard, sizeof discard);
    SleepMs(2);
  }
  CHECK(rc == 0);
  wrong = 0;
  for (int i = 1; i < kPolled; ++i)
    if (raw[i] != (raw[i - 1] + 7) % 16368 || fabs(scaled[i] - (raw[i] * 1.02 / 16368 - 0.01) * range) > 1e-9) ++wrong;
  CHECK(wrong == 0);
  CHECK(api->close(h) == 0);
  CHECK(api->release(h) == 0);
}

/* Starts the simulator program and reads where it serves: "PTY <path>" and "TCP 127.0.0.1 <port>". */
static pid_t StartSimulator(const char *program, char *ptyPath, size_t size, int *tcpPort) {
  int out[2];
  if (pipe(out) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    execl(program, program, "--rate", "20000", "--range", "10", (char *)NULL);
    _exit(127);
  }
  close(out[1]);
  FILE *in = fdopen(out[0], "r");
  char line[256];
  int found = 0;
  while (in && found < 2 && fgets(line, sizeof line, in)) {
    line[strcspn(line, "\n")] = 0;
    if (strncmp(line, "PTY ", 4) == 0) {
      snprintf(ptyPath, size, "%s", line + 4);
      ++found;
    } else if (sscanf(line, "TCP 127.0.0.1 %d", tcpPort) == 1) {
      ++found;
    }
  }
  if (in) fclose(in);
  if (found < 2) {
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    return -1;
  }
  return pid;
}

static void *Sym(void *lib, const char *name) {
  void *p = dlsym(lib, name);
  if (p == NULL) {
    fprintf(stderr, "missing symbol %s\n", name);
    ++failures;
  }
  return p;
}

int main(int argc, char **argv) {
  if (argc != 2 && argc != 3) {
    fprintf(stderr, "usage: %s path/to/libtavolix.so [path/to/tavolix-lasersim]\n", argv[0]);
    return 2;
  }
  void *lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (lib == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  CreateFn create = (CreateFn)Sym(lib, "CreateSensorInstance");
  HandleFn release = (HandleFn)Sym(lib, "ReleaseSensorInstance");
  HandleFn openSensor = (HandleFn)Sym(lib, "OpenSensor");
  GetErrorFn getError = (GetErrorFn)Sym(lib, "GetError");
  GetErrorUFn getErrorU = (GetErrorUFn)Sym(lib, "GetErrorU");
  VersionFn version = (VersionFn)Sym(lib, "GetDLLVersion");
  VersionUFn versionU = (VersionUFn)Sym(lib, "GetDLLVersionU");
  SetIntFn setInt = (SetIntFn)Sym(lib, "SetParameterInt");
  GetIntFn getInt = (GetIntFn)Sym(lib, "GetParameterInt");
  SetStrFn setStr = (SetStrFn)Sym(lib, "SetParameterString");
  GetStrFn getStr = (GetStrFn)Sym(lib, "GetParameterString");
  DataAvailFn dataAvail = (DataAvailFn)Sym(lib, "DataAvail");
  struct Api api = {create,
                    release,
                    openSensor,
                    (HandleFn)Sym(lib, "CloseSensor"),
                    (HandleFn)Sym(lib, "SensorCommand"),
                    getError,
                    setInt,
                    setStr,
                    getStr,
                    (GetDoubleFn)Sym(lib, "GetParameterDouble"),
                    (TransferFn)Sym(lib, "TransferData"),
                    (PollFn)Sym(lib, "Poll")};
  if (failures) return 1;

  /* Version text: four decimal numbers joined by points. */
  char text[64];
  CHECK(version(text, sizeof text) == 0);
  unsigned a, b, c, d;
  char tail;
  CHECK(sscanf(text, "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4);
  CHECK(version(NULL, 10) == ERR_WRONG_PARAMETER);
  char16_t wide[64];
  CHECK(versionU(wide, 64) == 0);
  CHECK(wide[0] == (char16_t)text[0] && wide[strlen(text)] == 0);
  CHECK(versionU(wide, 2) == ERR_WRONG_PARAMETER);

  /* Types outside the table give no instance. */
  CHECK(create(0) == 0);
  CHECK(create(25) == 0);

  /* An unknown handle is -24 everywhere and leaves buffers untouched. */
  memset(text, 'x', sizeof text);
  CHECK(getError(4711, text, sizeof text) == ERR_INSTANCE_NOT_EXIST && text[0] == 'x');
  wide[0] = u'x';
  CHECK(getErrorU(4711, wide, 64) == ERR_INSTANCE_NOT_EXIST && wide[0] == u'x');
  CHECK(release(0) == ERR_INSTANCE_NOT_EXIST);
  CHECK(openSensor(-1) == ERR_INSTANCE_NOT_EXIST);
  int32_t avail = 0;
  CHECK(dataAvail(4711, &avail) == ERR_INSTANCE_NOT_EXIST);

  /* Every sensor type creates an instance that takes parameters, refuses to open without an
   * interface and refuses an interface its model does not accept; the instance is then released. */
  for (int32_t type = 1; type <= 24; ++type) {
    int32_t h = create(type);
    CHECK(h != 0);
    if (h == 0) continue;
    CHECK(setInt(h, "MyValue", 42) == 0);
    int32_t v = 0;
    CHECK(getInt(h, "myvalue", &v) == 0 && v == 42);
    CHECK(setStr(h, "Label", "Weg") == 0);
    uint32_t len = 0;
    CHECK(getStr(h, "Label", NULL, &len) == 0 && len == 3);
    CHECK(openSensor(h) == ERR_WRONG_PARAMETER); /* IP_Interface missing */
    CHECK(getError(h, text, sizeof text) == ERR_WRONG_PARAMETER);
    /* Only the USB controller (14) takes USBIO, and it takes nothing else. */
    const char *refused = type == TAVOLIX_TYPE_CONTROLLER_LASKO_B ? "RS232" : "USBIO";
    CHECK(setStr(h, "IP_Interface", refused) == 0);
    CHECK(openSensor(h) == ERR_INTERFACE_NOT_SUPPORTED);
    char message[256];
    CHECK(getError(h, message, sizeof message) == ERR_INTERFACE_NOT_SUPPORTED &&
          strstr(message, "is not supported for this sensor!") != NULL);
    CHECK(release(h) == 0);
    CHECK(release(h) == ERR_INSTANCE_NOT_EXIST);
  }

  if (argc == 3) {
    char ptyPath[256] = {0};
    int tcpPort = 0;
    pid_t sim = StartSimulator(argv[2], ptyPath, sizeof ptyPath, &tcpPort);
    CHECK(sim > 0);
    if (sim > 0) {
      LaserRun(&api, ptyPath, 0);
      LaserRun(&api, NULL, tcpPort);
      kill(sim, SIGTERM);
      int status = 0;
      CHECK(waitpid(sim, &status, 0) == sim && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }

  dlclose(lib);
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}

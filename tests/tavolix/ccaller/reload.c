/* Loads and unloads libtavolix.so again and again, as a plug-in host would: each unload must really
 * unmap the library and leave no thread and no descriptor behind; under LeakSanitizer (the sanitizer
 * build) no memory either. Each round creates and releases an instance of every type the build has
 * and leaves one instance, open on a pseudo-terminal when a type takes the serial line, for the
 * unload itself to close. Exit status 0 means every check held. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <pty.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "Check.h"
#include "tavolix.h"

static int CountEntries(const char *path) {
  DIR *dir = opendir(path);
  if (dir == NULL) return -1;
  int n = 0;
  for (struct dirent *e = readdir(dir); e != NULL; e = readdir(dir))
    if (e->d_name[0] != '.') ++n;
  closedir(dir);
  return n;
}

/* The type that opened on a pty in the first round (0: none yet, -1: none does). */
static int g_SerialType = 0;
static int g_Types = 0;

static void Round(const char *path) {
  void *lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (lib == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    ++failures;
    return;
  }
  CreateFn create = (CreateFn)dlsym(lib, "CreateSensorInstance");
  HandleFn release = (HandleFn)dlsym(lib, "ReleaseSensorInstance");
  HandleFn openSensor = (HandleFn)dlsym(lib, "OpenSensor");
  SetStrFn setStr = (SetStrFn)dlsym(lib, "SetParameterString");
  VersionFn version = (VersionFn)dlsym(lib, "GetDLLVersion");
  CHECK(create && release && openSensor && setStr && version);
  if (!(create && release && openSensor && setStr && version)) {
    dlclose(lib);
    return;
  }
  char text[64];
  CHECK(version(text, sizeof text) == 0);
  g_Types = 0;
  for (int32_t type = 1; type <= 24; ++type) {
    const int32_t h = create(type);
    if (h == 0) continue;
    ++g_Types;
    CHECK(release(h) == 0);
  }
  int master = -1, slave = -1;
  char name[256];
  CHECK(openpty(&master, &slave, name, NULL, NULL) == 0);
  int32_t left = create(24);  /* stays: the unload destroys it */
  if (g_SerialType >= 0) {
    for (int32_t type = g_SerialType > 0 ? g_SerialType : 1; type <= 24; ++type) {
      const int32_t h = create(type);
      if (h == 0) continue;
      setStr(h, "IP_Interface", "RS232");
      setStr(h, "IP_Port", name);
      if (openSensor(h) == 0) {
        g_SerialType = type;
        break;
      }
      release(h);
      if (g_SerialType > 0) break;
    }
    if (g_SerialType == 0) g_SerialType = -1;
  }
  (void)left;
  CHECK(dlclose(lib) == 0);
  CHECK(dlopen(path, RTLD_NOW | RTLD_NOLOAD) == NULL); /* really unloaded */
  close(master);
  close(slave);
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s path/to/libtavolix.so\n", argv[0]);
    return 2;
  }
  /* A first round lets the C runtime set up what it keeps for itself. */
  Round(argv[1]);
  const int fds = CountEntries("/proc/self/fd");
  const int threads = CountEntries("/proc/self/task");
  for (int i = 0; i < 20; ++i) Round(argv[1]);
  CHECK(CountEntries("/proc/self/fd") == fds);
  CHECK(CountEntries("/proc/self/task") == threads);
  printf("%d sensor types created; %s\n", g_Types,
         g_SerialType > 0 ? "one instance left open on a pty at every unload" : "no type opened on a pty");
  return failures == 0 ? 0 : 1;
}

/* An outside caller of libtavolix.so: it knows only the shared object's path and the names and
 * signatures of the public header, loads the library with dlopen and calls it through dlsym, exactly
 * as a program in another language would. Exit status 0 means every check held. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "tavolix.h"

static int failures = 0;

#define CHECK(cond)                                                      \
  do {                                                                   \
    if (!(cond)) {                                                       \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                        \
    }                                                                    \
  } while (0)

typedef int32_t (*CreateFn)(int32_t);
typedef int32_t (*HandleFn)(int32_t);
typedef int32_t (*GetErrorFn)(int32_t, char *, uint32_t);
typedef int32_t (*GetErrorUFn)(int32_t, char16_t *, uint32_t);
typedef int32_t (*VersionFn)(char *, uint32_t);
typedef int32_t (*VersionUFn)(char16_t *, uint32_t);
typedef int32_t (*SetIntFn)(int32_t, const char *, int32_t);
typedef int32_t (*GetIntFn)(int32_t, const char *, int32_t *);
typedef int32_t (*SetStrFn)(int32_t, const char *, const char *);
typedef int32_t (*GetStrFn)(int32_t, const char *, char *, uint32_t *);
typedef int32_t (*DataAvailFn)(int32_t, int32_t *);

static void *Sym(void *lib, const char *name) {
  void *p = dlsym(lib, name);
  if (p == NULL) {
    fprintf(stderr, "missing symbol %s\n", name);
    ++failures;
  }
  return p;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s path/to/libtavolix.so\n", argv[0]);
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

  /* Every sensor type that this build can create takes parameters and refuses to open without an
   * interface; the instance is then released. */
  for (int32_t type = 1; type <= 24; ++type) {
    int32_t h = create(type);
    if (h == 0) continue;
    CHECK(setInt(h, "MyValue", 42) == 0);
    int32_t v = 0;
    CHECK(getInt(h, "myvalue", &v) == 0 && v == 42);
    CHECK(setStr(h, "Label", "Weg") == 0);
    uint32_t len = 0;
    CHECK(getStr(h, "Label", NULL, &len) == 0 && len == 3);
    CHECK(openSensor(h) == ERR_WRONG_PARAMETER); /* IP_Interface missing */
    CHECK(getError(h, text, sizeof text) == ERR_WRONG_PARAMETER);
    CHECK(release(h) == 0);
    CHECK(release(h) == ERR_INSTANCE_NOT_EXIST);
  }

  dlclose(lib);
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}

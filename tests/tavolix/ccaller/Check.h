/* What the outside callers of libtavolix.so share: a check that counts its failures and goes on,
 * and the signatures of the functions both look up. */
#ifndef TAVOLIX_CCALLER_CHECK_H
#define TAVOLIX_CCALLER_CHECK_H

#include <stdint.h>
#include <stdio.h>

static int failures = 0;

#define CHECK(cond)                                                              \
  do {                                                                           \
    if (!(cond)) {                                                               \
      fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                                \
    }                                                                            \
  } while (0)

typedef int32_t (*CreateFn)(int32_t);
typedef int32_t (*HandleFn)(int32_t);
typedef int32_t (*SetStrFn)(int32_t, const char *, const char *);
typedef int32_t (*VersionFn)(char *, uint32_t);

#endif

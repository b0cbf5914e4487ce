#pragma once
// Reading and writing whole files for the model and its documentation: regular files only, and
// saves that never leave a name without a complete file (base/Dateiersatz.h).

#include "base/Dateiersatz.h"

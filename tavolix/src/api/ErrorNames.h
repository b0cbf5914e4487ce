#pragma once
// The library's error-code table: code -> symbolic name, as used in every error text
// ("%d (NAME): %s"). The numeric codes themselves are those of the public header.
#include "tavolix.h"

namespace tavolix {

// "ERR_NOERROR" for 0, the table's name for -1..-25, "ERR_UNKNOWN_ERROR" for anything else.
const char *ErrorCodeName(int code);

}  // namespace tavolix

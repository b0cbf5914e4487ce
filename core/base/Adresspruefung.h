#pragma once
// SIM_ADRESSPRUEFUNG is defined in builds with AddressSanitizer, which needs to be told of stack
// switches and cannot run under an address-space limit.

#if defined(__SANITIZE_ADDRESS__)
#define SIM_ADRESSPRUEFUNG 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIM_ADRESSPRUEFUNG 1
#endif
#endif

/* A library named libgccjit.so.0 without any of the compiler's functions: what the program meets
   when a file of that name is no compiler (a broken or foreign install). */
int ersatz_ohne_uebersetzer(void) { return 0; }

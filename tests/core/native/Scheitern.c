/* A library named libgccjit.so.0 with every function the program binds, whose compiling always
   fails: gcc_jit_context_compile gives no result. The other functions hand back a token that the
   program only passes on. Declared without prototypes, so the program may call them with its own
   argument lists; none of them reads its arguments. */

static char token;

#define ERSATZ(name) \
    void* name() { return &token; }

ERSATZ(gcc_jit_context_acquire)
ERSATZ(gcc_jit_context_release)
ERSATZ(gcc_jit_context_set_int_option)
ERSATZ(gcc_jit_context_set_bool_print_errors_to_stderr)
ERSATZ(gcc_jit_context_add_command_line_option)
ERSATZ(gcc_jit_result_get_code)
ERSATZ(gcc_jit_result_release)
ERSATZ(gcc_jit_context_get_type)
ERSATZ(gcc_jit_type_get_pointer)
ERSATZ(gcc_jit_context_new_function_ptr_type)
ERSATZ(gcc_jit_context_new_param)
ERSATZ(gcc_jit_param_as_rvalue)
ERSATZ(gcc_jit_context_new_function)
ERSATZ(gcc_jit_function_new_block)
ERSATZ(gcc_jit_function_new_local)
ERSATZ(gcc_jit_lvalue_as_rvalue)
ERSATZ(gcc_jit_rvalue_dereference)
ERSATZ(gcc_jit_lvalue_get_address)
ERSATZ(gcc_jit_context_new_array_access)
ERSATZ(gcc_jit_context_new_rvalue_from_int)
ERSATZ(gcc_jit_context_new_rvalue_from_long)
ERSATZ(gcc_jit_context_new_rvalue_from_double)
ERSATZ(gcc_jit_context_new_rvalue_from_ptr)
ERSATZ(gcc_jit_context_new_binary_op)
ERSATZ(gcc_jit_context_new_comparison)
ERSATZ(gcc_jit_context_new_cast)
ERSATZ(gcc_jit_context_new_call)
ERSATZ(gcc_jit_context_new_call_through_ptr)
ERSATZ(gcc_jit_block_add_assignment)
ERSATZ(gcc_jit_block_add_eval)
ERSATZ(gcc_jit_block_end_with_conditional)
ERSATZ(gcc_jit_block_end_with_jump)
ERSATZ(gcc_jit_block_end_with_return)

void* gcc_jit_context_compile() { return 0; }

#include "native/Gccjit.h"

#include <dlfcn.h>

namespace sim::nativ {

namespace {

template <class F>
bool Binden(void* bibliothek, F& eintrag, const char* name)
{
    eintrag = reinterpret_cast<F>(dlsym(bibliothek, name));
    return eintrag != nullptr;
}

const TGccjit* Laden()
{
    // Loaded for the lifetime of the process: compiled code may run until its end.
    void* b = dlopen("libgccjit.so.0", RTLD_NOW | RTLD_LOCAL);
    if (b == nullptr) return nullptr;
    static TGccjit g;
    const bool vollstaendig =
        Binden(b, g.context_acquire, "gcc_jit_context_acquire") && Binden(b, g.context_release, "gcc_jit_context_release") &&
        Binden(b, g.context_set_int_option, "gcc_jit_context_set_int_option") &&
        Binden(b, g.context_add_command_line_option, "gcc_jit_context_add_command_line_option") &&
        Binden(b, g.context_compile, "gcc_jit_context_compile") &&
        Binden(b, g.result_get_code, "gcc_jit_result_get_code") && Binden(b, g.result_release, "gcc_jit_result_release") &&
        Binden(b, g.context_get_type, "gcc_jit_context_get_type") && Binden(b, g.type_get_pointer, "gcc_jit_type_get_pointer") &&
        Binden(b, g.context_new_function_ptr_type, "gcc_jit_context_new_function_ptr_type") &&
        Binden(b, g.context_new_param, "gcc_jit_context_new_param") && Binden(b, g.param_as_rvalue, "gcc_jit_param_as_rvalue") &&
        Binden(b, g.context_new_function, "gcc_jit_context_new_function") &&
        Binden(b, g.function_new_block, "gcc_jit_function_new_block") &&
        Binden(b, g.function_new_local, "gcc_jit_function_new_local") &&
        Binden(b, g.lvalue_as_rvalue, "gcc_jit_lvalue_as_rvalue") && Binden(b, g.rvalue_dereference, "gcc_jit_rvalue_dereference") &&
        Binden(b, g.lvalue_get_address, "gcc_jit_lvalue_get_address") &&
        Binden(b, g.context_new_array_access, "gcc_jit_context_new_array_access") &&
        Binden(b, g.context_new_rvalue_from_int, "gcc_jit_context_new_rvalue_from_int") &&
        Binden(b, g.context_new_rvalue_from_long, "gcc_jit_context_new_rvalue_from_long") &&
        Binden(b, g.context_new_rvalue_from_double, "gcc_jit_context_new_rvalue_from_double") &&
        Binden(b, g.context_new_rvalue_from_ptr, "gcc_jit_context_new_rvalue_from_ptr") &&
        Binden(b, g.context_new_binary_op, "gcc_jit_context_new_binary_op") &&
        Binden(b, g.context_new_comparison, "gcc_jit_context_new_comparison") &&
        Binden(b, g.context_new_cast, "gcc_jit_context_new_cast") &&
        Binden(b, g.context_new_call, "gcc_jit_context_new_call") &&
        Binden(b, g.context_new_call_through_ptr, "gcc_jit_context_new_call_through_ptr") &&
        Binden(b, g.block_add_assignment, "gcc_jit_block_add_assignment") && Binden(b, g.block_add_eval, "gcc_jit_block_add_eval") &&
        Binden(b, g.block_end_with_conditional, "gcc_jit_block_end_with_conditional") &&
        Binden(b, g.block_end_with_jump, "gcc_jit_block_end_with_jump") &&
        Binden(b, g.block_end_with_return, "gcc_jit_block_end_with_return");
    Binden(b, g.context_set_bool_print_errors_to_stderr, "gcc_jit_context_set_bool_print_errors_to_stderr");
    return vollstaendig ? &g : nullptr;
}

} // namespace

const TGccjit* Gccjit()
{
    static const TGccjit* const g = Laden();
    return g;
}

} // namespace sim::nativ

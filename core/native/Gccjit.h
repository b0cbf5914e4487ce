#pragma once
// The few functions of libgccjit's C interface that the compiled run uses, declared here from the
// library's documented API and looked up at run time in "libgccjit.so.0": the program builds
// without the library's development files and runs without the library (then nothing is compiled).
//
// The handles are opaque; the enumerations carry the values the interface documents.


namespace sim::nativ {

struct gcc_jit_context;
struct gcc_jit_result;
struct gcc_jit_location;
struct gcc_jit_type;
struct gcc_jit_function;
struct gcc_jit_block;
struct gcc_jit_rvalue;
struct gcc_jit_lvalue;
struct gcc_jit_param;

enum GccTyp : int {
    TypVoid = 0,
    TypVoidZeiger = 1,
    TypBool = 2,
    TypInt = 8,
    TypUnsignedInt = 9,
    TypLongLong = 12,
    TypUnsignedLongLong = 13,
    TypLongDouble = 16,
};
enum GccFunktionsart : int { FunktionExportiert = 0 };
enum GccBinaer : int { BinaerPlus = 0, BinaerMinus = 1, BinaerMal = 2, BinaerGeteilt = 3, BinaerLogischUnd = 8, BinaerLogischOder = 9 };
enum GccVergleich : int { VergleichGleich = 0, VergleichUngleich = 1, VergleichKleiner = 2, VergleichKleinerGleich = 3,
                          VergleichGroesser = 4, VergleichGroesserGleich = 5 };
enum GccIntOption : int { OptionOptimierung = 0 };

// The entry points, each as the interface declares it.
struct TGccjit {
    gcc_jit_context* (*context_acquire)();
    void (*context_release)(gcc_jit_context*);
    void (*context_set_int_option)(gcc_jit_context*, int, int);
    void (*context_add_command_line_option)(gcc_jit_context*, const char*);
    gcc_jit_result* (*context_compile)(gcc_jit_context*);
    // Newer libraries only (none where missing): a failed compile stays silent, the run is
    // interpreted without a word.
    void (*context_set_bool_print_errors_to_stderr)(gcc_jit_context*, int);
    void* (*result_get_code)(gcc_jit_result*, const char*);
    void (*result_release)(gcc_jit_result*);

    gcc_jit_type* (*context_get_type)(gcc_jit_context*, int);
    gcc_jit_type* (*type_get_pointer)(gcc_jit_type*);
    gcc_jit_type* (*context_new_function_ptr_type)(gcc_jit_context*, gcc_jit_location*, gcc_jit_type*, int,
                                                   gcc_jit_type**, int);

    gcc_jit_param* (*context_new_param)(gcc_jit_context*, gcc_jit_location*, gcc_jit_type*, const char*);
    gcc_jit_rvalue* (*param_as_rvalue)(gcc_jit_param*);
    gcc_jit_function* (*context_new_function)(gcc_jit_context*, gcc_jit_location*, int, gcc_jit_type*, const char*, int,
                                              gcc_jit_param**, int);
    gcc_jit_block* (*function_new_block)(gcc_jit_function*, const char*);
    gcc_jit_lvalue* (*function_new_local)(gcc_jit_function*, gcc_jit_location*, gcc_jit_type*, const char*);

    gcc_jit_rvalue* (*lvalue_as_rvalue)(gcc_jit_lvalue*);
    gcc_jit_lvalue* (*rvalue_dereference)(gcc_jit_rvalue*, gcc_jit_location*);
    gcc_jit_rvalue* (*lvalue_get_address)(gcc_jit_lvalue*, gcc_jit_location*);
    gcc_jit_lvalue* (*context_new_array_access)(gcc_jit_context*, gcc_jit_location*, gcc_jit_rvalue*, gcc_jit_rvalue*);
    gcc_jit_rvalue* (*context_new_rvalue_from_int)(gcc_jit_context*, gcc_jit_type*, int);
    gcc_jit_rvalue* (*context_new_rvalue_from_long)(gcc_jit_context*, gcc_jit_type*, long);
    gcc_jit_rvalue* (*context_new_rvalue_from_double)(gcc_jit_context*, gcc_jit_type*, double);
    gcc_jit_rvalue* (*context_new_rvalue_from_ptr)(gcc_jit_context*, gcc_jit_type*, void*);
    gcc_jit_rvalue* (*context_new_binary_op)(gcc_jit_context*, gcc_jit_location*, int, gcc_jit_type*, gcc_jit_rvalue*,
                                             gcc_jit_rvalue*);
    gcc_jit_rvalue* (*context_new_comparison)(gcc_jit_context*, gcc_jit_location*, int, gcc_jit_rvalue*, gcc_jit_rvalue*);
    gcc_jit_rvalue* (*context_new_cast)(gcc_jit_context*, gcc_jit_location*, gcc_jit_rvalue*, gcc_jit_type*);
    gcc_jit_rvalue* (*context_new_call)(gcc_jit_context*, gcc_jit_location*, gcc_jit_function*, int, gcc_jit_rvalue**);
    gcc_jit_rvalue* (*context_new_call_through_ptr)(gcc_jit_context*, gcc_jit_location*, gcc_jit_rvalue*, int,
                                                    gcc_jit_rvalue**);

    void (*block_add_assignment)(gcc_jit_block*, gcc_jit_location*, gcc_jit_lvalue*, gcc_jit_rvalue*);
    void (*block_add_eval)(gcc_jit_block*, gcc_jit_location*, gcc_jit_rvalue*);
    void (*block_end_with_conditional)(gcc_jit_block*, gcc_jit_location*, gcc_jit_rvalue*, gcc_jit_block*, gcc_jit_block*);
    void (*block_end_with_jump)(gcc_jit_block*, gcc_jit_location*, gcc_jit_block*);
    void (*block_end_with_return)(gcc_jit_block*, gcc_jit_location*, gcc_jit_rvalue*);
};

// The library's entry points, loaded once per process; none when the library or one of them is
// missing. Thread-safe.
const TGccjit* Gccjit();

} // namespace sim::nativ

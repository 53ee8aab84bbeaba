#pragma once

// Runs a macro over a declaration's lines, written one after the other without commas: `(a, b)(c, d)`.
// FIELD_SEQ_EACH(STEP, lines) expands to the operation on each line in order. An operation defines its two
// alternating steps; the empty line the loop appends ends it, so the lines need no count and any number of
// them costs one pass:
//
//     #define MY_STEP_A(...) __VA_OPT__(MY_OP(__VA_ARGS__) MY_STEP_B)
//     #define MY_STEP_B(...) __VA_OPT__(MY_OP(__VA_ARGS__) MY_STEP_A)
#define FIELD_SEQ_EACH(STEP, SEQ) STEP##_A SEQ()

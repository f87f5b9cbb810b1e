target_sources(tavimo_tests PRIVATE
  core/decimal_text_test.cpp
  core/answer_bounds_test.cpp
  core/choices_in_force_test.cpp
  core/digit_pair_test.cpp
  core/division_answer_test.cpp
  core/exact_draw_test.cpp
  core/operand_rules_test.cpp
  core/problem_types_test.cpp
  core/sheet_draw_test.cpp
  core/sheet_text_test.cpp
  core/utf8_test.cpp
)

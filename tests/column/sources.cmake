target_sources(tavimo_tests PRIVATE
  column/append_column_answer_test.cpp
  column/append_division_answer_test.cpp
  column/column_apply_test.cpp
  column/column_back_test.cpp
  column/column_clear_test.cpp
  column/column_press_test.cpp
  column/rebuild_column_row_test.cpp
  column/rebuild_division_row_test.cpp
  column/record_column_problem_test.cpp
  column/repair_header_gap_test.cpp
  support/sheet_notation.cpp
  support/visible_text.cpp
)

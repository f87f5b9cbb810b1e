target_sources(tavimo_tests PRIVATE
  column/answer_lines_test.cpp
  column/column_apply_test.cpp
  column/column_back_test.cpp
  column/column_clear_test.cpp
  column/column_press_test.cpp
  column/problem_records_test.cpp
  column/row_gaps_test.cpp
  column/row_layouts_test.cpp
  column/sheet_as_made_test.cpp
)

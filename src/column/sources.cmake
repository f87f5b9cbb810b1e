target_sources(tavimo_core PRIVATE
  column/append_column_answer.cpp
  column/append_division_answer.cpp
  column/column_apply.cpp
  column/column_back.cpp
  column/column_clear.cpp
  column/column_press.cpp
  column/rebuild_column_row.cpp
  column/rebuild_division_row.cpp
  column/retitle_saved_sheets.cpp
  column/record_column_problem.cpp
  column/repair_header_gap.cpp
  column/row_frame.cpp
  column/row_gap.cpp
  column/store_column_operands.cpp
)

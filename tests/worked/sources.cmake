target_sources(tavimo_tests PRIVATE
  worked/work_column_problem_test.cpp
  worked/worked_arithmetic_test.cpp
  worked/worked_golden_test.cpp
  worked/worked_key_test.cpp
  worked/worked_notation.cpp
  worked/worked_page_test.cpp
)

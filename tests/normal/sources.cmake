target_sources(tavimo_tests PRIVATE
  normal/normal_commands_test.cpp
  normal/problem_line_test.cpp
)

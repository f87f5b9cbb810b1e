target_sources(tavimo_core PRIVATE
  normal/cut_last_problem.cpp
  normal/normal_commands.cpp
  normal/problem_line.cpp
)

target_sources(tavimo_tests PRIVATE
  cli/random_walk_test.cpp
)

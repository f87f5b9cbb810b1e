target_sources(tavimo_tests PRIVATE
  cli/driver_key_test.cpp
  cli/drill_options_test.cpp
  cli/make_command_test.cpp
  cli/make_messages_test.cpp
  cli/make_options_test.cpp
  cli/random_walk_test.cpp
)

target_sources(tavimo_tests PRIVATE
  ui/application_test.cpp
)

target_sources(tavimo_tests PRIVATE
  settings/box_number_test.cpp
)

target_sources(tavimo_tests PRIVATE
  drill/drill_code_test.cpp
  drill/drill_request_test.cpp
  drill/drill_pages_test.cpp
  drill/hundred_grid_test.cpp
  drill/times_table_test.cpp
)
target_link_libraries(tavimo_tests PRIVATE tavimo_drill)

target_sources(tavimo_tests PRIVATE
  class_set/class_set_json_test.cpp
  class_set/class_set_maker_test.cpp
  class_set/class_set_settings_test.cpp
  class_set/name_list_test.cpp
  class_set/number_bounds_sets_test.cpp
  class_set/printed_text_test.cpp
  class_set/problem_choices_test.cpp
  class_set/problem_type_sets_test.cpp
  class_set/problem_count_test.cpp
  class_set/set_pages_test.cpp
  class_set/sheet_code_test.cpp
)
target_link_libraries(tavimo_tests PRIVATE tavimo_class_set)

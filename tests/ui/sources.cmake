target_sources(tavimo_tests PRIVATE
  ui/application_test.cpp
  ui/class_set_dialog_test.cpp
  ui/drill_form_test.cpp
  ui/problem_choices_test.cpp
  ui/sheet_choices_test.cpp
  ui/window_fit_test.cpp
)

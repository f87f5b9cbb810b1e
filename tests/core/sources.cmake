target_sources(tavimo_tests PRIVATE
  core/sheet_text_test.cpp
)

target_sources(tavimo_tests PRIVATE
  core/operand_rules_test.cpp
  core/sheet_text_test.cpp
)

target_sources(tavimo_tests PRIVATE
  support/sheet_notation.cpp
  support/state_printer.cpp
  support/visible_text.cpp
)

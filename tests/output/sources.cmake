target_sources(tavimo_tests PRIVATE
  output/print_sheet_test.cpp
  output/transfer_sheet_test.cpp
)

target_sources(tavimo_tests PRIVATE
  output/file_name_test.cpp
  output/page_layout_test.cpp
  output/print_sheet_test.cpp
  output/transfer_sheet_test.cpp
)

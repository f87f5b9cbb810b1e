target_sources(tavimo_tests PRIVATE
  output/designed_pages_test.cpp
  output/bounded_file_test.cpp
  output/page_layout_test.cpp
  output/print_sheet_test.cpp
  output/transfer_sheet_test.cpp
)

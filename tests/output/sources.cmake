target_sources(tavimo_tests PRIVATE
  output/answer_sheet_fit_test.cpp
  output/bounded_file_test.cpp
  output/designed_pages_test.cpp
  output/file_name_test.cpp
  output/open_document_text_test.cpp
  output/page_layout_test.cpp
  output/print_sheet_test.cpp
  output/transfer_sheet_test.cpp
)

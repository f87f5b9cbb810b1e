target_sources(tavimo_core PRIVATE
  output/print_sheet.cpp
  output/transfer_sheet.cpp
)

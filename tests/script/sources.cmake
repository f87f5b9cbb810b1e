target_sources(tavimo_tests PRIVATE
  script/message_text_test.cpp
  script/script_reader_test.cpp
  script/system_error_text_test.cpp
)

target_sources(tavimo_tests PRIVATE
  web/web_session_test.cpp
)
